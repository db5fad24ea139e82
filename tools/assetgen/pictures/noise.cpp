/*
 * Gives repeatable 3D noise: a hash assigns each whole-number grid point a value, value() blends
 * the eight around a place, and fbm() and ridged() add up ever finer layers of it. No state is
 * held, so equal arguments give equal results.
 */
#include "noise.h"

#include <cmath>

namespace {

uint32_t hash3(int x, int y, int z, uint32_t seed)
{
    uint32_t h = seed * 0x9E3779B1u;
    h ^= uint32_t(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= uint32_t(y) * 0xC2B2AE35u;
    h = (h << 11) | (h >> 21);
    h ^= uint32_t(z) * 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

double lattice(int x, int y, int z, uint32_t seed)
{
    // Maps the low 24 bits to about -1 to 1: 0 gives -1 and 0x7FFFFF gives 0.
    return double(hash3(x, y, z, seed) & 0xFFFFFF) / double(0x7FFFFF) - 1.0;
}

// Its slope is zero at 0 and 1, so neighbouring cells join without a visible crease.
double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

double mix(double a, double b, double t) { return a + (b - a) * t; }

} // namespace

double Noise::value(double x, double y, double z, uint32_t seed)
{
    // Floor rather than a cast, which rounds towards zero: -0.3 belongs to cell -1 at 0.7.
    const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    const int ix = int(fx), iy = int(fy), iz = int(fz);
    const double tx = fade(x - fx), ty = fade(y - fy), tz = fade(z - fz);
    const double c000 = lattice(ix, iy, iz, seed), c100 = lattice(ix + 1, iy, iz, seed);
    const double c010 = lattice(ix, iy + 1, iz, seed), c110 = lattice(ix + 1, iy + 1, iz, seed);
    const double c001 = lattice(ix, iy, iz + 1, seed), c101 = lattice(ix + 1, iy, iz + 1, seed);
    const double c011 = lattice(ix, iy + 1, iz + 1, seed);
    const double c111 = lattice(ix + 1, iy + 1, iz + 1, seed);
    return mix(mix(mix(c000, c100, tx), mix(c010, c110, tx), ty),
               mix(mix(c001, c101, tx), mix(c011, c111, tx), ty), tz);
}

double Noise::fbm(double x, double y, double z, uint32_t seed, int octaves, double lacunarity,
                  double gain)
{
    double sum = 0, amplitude = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // A seed per octave keeps layers from repeating each other near the origin, where scaling
        // barely moves the coordinates.
        sum += amplitude * value(x, y, z, seed + uint32_t(i) * 101u);
        norm += amplitude;
        amplitude *= gain;
        x *= lacunarity;
        y *= lacunarity;
        z *= lacunarity;
    }
    // Dividing by the summed amplitudes keeps the range of a single layer; three octaves at gain
    // 0.5 divide by 1.75. At least one octave is needed, or this is 0 / 0.
    return sum / norm;
}

double Noise::ridged(double x, double y, double z, uint32_t seed, int octaves)
{
    double sum = 0, amplitude = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Crests form where the noise crosses zero: 0 gives 1, while 0.5 or -0.5 gives 0.25 once
        // squared.
        const double r = 1.0 - std::abs(value(x, y, z, seed + uint32_t(i) * 131u));
        sum += amplitude * r * r;
        norm += amplitude;
        amplitude *= 0.5;
        x *= 2.03;
        y *= 2.03;
        z *= 2.03;
    }
    return sum / norm;
}
