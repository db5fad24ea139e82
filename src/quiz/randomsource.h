#pragma once

#include <QRandomGenerator>

// Where the quiz takes its chance from: the program draws from the system's generator,
// tests from a seeded one, so that they know the round they get.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // A whole number from 0 up to, not including, bound (bound > 0).
    virtual int below(int bound) = 0;
};

class GeneratorRandomSource : public RandomSource
{
public:
    // The system's generator, different on every run.
    GeneratorRandomSource() : m_generator(QRandomGenerator::securelySeeded()) {}
    explicit GeneratorRandomSource(quint32 seed) : m_generator(seed) {}
    int below(int bound) override { return int(m_generator.bounded(quint32(bound))); }

private:
    QRandomGenerator m_generator;
};
