#pragma once

#include <QString>
#include <cstdint>

// A small deterministic random source (splitmix64), so that every run draws the same
// pictures; seeded from a number or from a name.
class Rng
{
public:
    explicit Rng(uint64_t seed) : m_state(seed) {}
    explicit Rng(const QString &name) : m_state(hashName(name)) {}

    uint64_t next()
    {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double low, double high) { return low + (high - low) * uniform(); }
    int below(int n) { return n <= 0 ? 0 : int(next() % uint64_t(n)); }

    // FNV-1a over the UTF-16 text: stable across runs and machines, unlike qHash.
    static uint64_t hashName(const QString &name)
    {
        uint64_t h = 1469598103934665603ull;
        for (QChar c : name) {
            h ^= c.unicode();
            h *= 1099511628211ull;
        }
        return h;
    }

private:
    uint64_t m_state;
};
