#include "survey/processing/GaussianSmoother.h"

#include "common/FftPlanner.h"

#include <fftw3.h>

#include <algorithm>
#include <complex>
#include <cstdlib>
#include <limits>
#include <new>
#include <numeric>

namespace {

float bounded(double value)
{
    constexpr double top = std::numeric_limits<float>::max();
    return float(std::clamp(value, -top, top));
}

// The smallest length from n up whose only prime factors are 2, 3, 5 and 7,
// which FFTW transforms fastest.
int fastLength(int n)
{
    for (int size = std::max(n, 1);; ++size) {
        int rest = size;
        for (const int factor : {2, 3, 5, 7})
            while (rest % factor == 0)
                rest /= factor;
        if (rest == 1)
            return size;
    }
}

// Buffers of one thread for transforms of up to size values, aligned by
// FFTW as the buffers the plans were made with.
class Workspace
{
public:
    ~Workspace()
    {
        fftw_free(m_values);
        fftw_free(m_spectrum);
    }
    void reserve(int size)
    {
        if (size <= m_size)
            return;
        fftw_free(m_values);
        fftw_free(m_spectrum);
        m_values = fftw_alloc_real(size_t(size));
        m_spectrum = fftw_alloc_complex(size_t(size) / 2 + 1);
        m_size = m_values && m_spectrum ? size : 0;
        if (!m_size)
            throw std::bad_alloc();
    }
    double* values() const { return m_values; }
    fftw_complex* spectrum() const { return m_spectrum; }

private:
    double* m_values = nullptr;
    fftw_complex* m_spectrum = nullptr;
    int m_size = 0;
};

Workspace& workspace(int size)
{
    thread_local Workspace buffers;
    buffers.reserve(size);
    return buffers;
}

} // namespace

GaussianSmoother::GaussianSmoother(std::vector<double> weights, int n)
    : m_w(std::move(weights)), m_n(n)
{
    const int radius = int(m_w.size()) - 1;
    m_inside.resize(size_t(std::max(n, 0)));
    if (radius <= kDirectRadius) {
        // Summed in the order the direct sums have always taken.
        for (int y = 0; y < n; ++y) {
            double inside = 0;
            for (int k = std::max(-radius, -y); k <= std::min(radius, n - 1 - y); ++k)
                inside += m_w[size_t(std::abs(k))];
            m_inside[size_t(y)] = inside;
        }
        return;
    }
    // The weights on either side that fall inside, from running sums.
    std::vector<double> upTo(m_w.size());
    std::partial_sum(m_w.begin(), m_w.end(), upTo.begin());
    for (int y = 0; y < n; ++y)
        m_inside[size_t(y)] =
            upTo[size_t(std::min(radius, y))] + upTo[size_t(std::min(radius, n - 1 - y))] - m_w[0];

    // Long enough that the kernel's wrap-around reaches only padding.
    m_size = fastLength(n + radius);
    Workspace& buffers = workspace(m_size);
    {
        // Estimated plans leave the buffers alone while they are made.
        const auto planning = FftPlanner::lock();
        m_forward =
            fftw_plan_dft_r2c_1d(m_size, buffers.values(), buffers.spectrum(), FFTW_ESTIMATE);
        m_backward =
            fftw_plan_dft_c2r_1d(m_size, buffers.spectrum(), buffers.values(), FFTW_ESTIMATE);
    }
    if (!m_forward || !m_backward)
        throw std::bad_alloc();

    double* kernel = buffers.values();
    std::fill(kernel, kernel + m_size, 0.0);
    kernel[0] = m_w[0];
    for (int k = 1; k <= radius; ++k)
        kernel[k] = kernel[m_size - k] = m_w[size_t(k)];
    fftw_execute_dft_r2c(m_forward, kernel, buffers.spectrum());
    // A symmetric kernel has a real spectrum; the backward transform leaves
    // its result multiplied by the length.
    m_spectrum.resize(size_t(m_size) / 2 + 1);
    for (size_t i = 0; i < m_spectrum.size(); ++i)
        m_spectrum[i] = buffers.spectrum()[i][0] / m_size;
}

GaussianSmoother::~GaussianSmoother()
{
    if (!m_forward && !m_backward)
        return;
    const auto planning = FftPlanner::lock();
    if (m_forward)
        fftw_destroy_plan(m_forward);
    if (m_backward)
        fftw_destroy_plan(m_backward);
}

void GaussianSmoother::apply(float* line) const
{
    if (m_size)
        transformed(line);
    else
        direct(line);
}

void GaussianSmoother::direct(float* line) const
{
    const int radius = int(m_w.size()) - 1;
    thread_local std::vector<float> original;
    original.assign(line, line + m_n);
    for (int y = 0; y < m_n; ++y) {
        double sum = 0;
        for (int k = std::max(-radius, -y); k <= std::min(radius, m_n - 1 - y); ++k)
            sum += m_w[size_t(std::abs(k))] * original[size_t(y + k)];
        line[y] = bounded(sum / m_inside[size_t(y)]);
    }
}

void GaussianSmoother::transformed(float* line) const
{
    Workspace& buffers = workspace(m_size);
    double* values = buffers.values();
    fftw_complex* spectrum = buffers.spectrum();
    std::copy(line, line + m_n, values);
    std::fill(values + m_n, values + m_size, 0.0);
    fftw_execute_dft_r2c(m_forward, values, spectrum);
    for (size_t i = 0; i < m_spectrum.size(); ++i) {
        spectrum[i][0] *= m_spectrum[i];
        spectrum[i][1] *= m_spectrum[i];
    }
    fftw_execute_dft_c2r(m_backward, spectrum, values);
    for (int y = 0; y < m_n; ++y)
        line[y] = bounded(values[y] / m_inside[size_t(y)]);
}
