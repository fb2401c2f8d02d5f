#pragma once

#include <vector>

struct fftw_plan_s;

// Smooths lines of n values with Gaussian weights (offsets 0 to radius):
// each value becomes the weighted mean of the values within the radius that
// the line has. Summed directly, that costs the radius for every value,
// which grows with the square of the line when the radius spans much of a
// long row; beyond kDirectRadius the sums come from a Fourier transform of
// the line, padded so that the kernel's wrap-around reaches only zeros.
// One smoother may smooth lines on several threads at once.
class GaussianSmoother
{
public:
    static constexpr int kDirectRadius = 100;

    // weights[k] is the weight of offset ±k; the radius is weights.size() - 1.
    GaussianSmoother(std::vector<double> weights, int n);
    ~GaussianSmoother();
    GaussianSmoother(const GaussianSmoother&) = delete;
    GaussianSmoother& operator=(const GaussianSmoother&) = delete;

    // Smooths the n values of a line in place.
    void apply(float* line) const;
    // The length of the transform, 0 for direct sums.
    int transformLength() const { return m_size; }

private:
    void direct(float* line) const;
    void transformed(float* line) const;

    std::vector<double> m_w;
    int m_n;
    // The sum of the weights that fall inside the line, per value.
    std::vector<double> m_inside;
    int m_size = 0;
    fftw_plan_s* m_forward = nullptr;
    fftw_plan_s* m_backward = nullptr;
    // The kernel's spectrum (real for a symmetric kernel), over the length.
    std::vector<double> m_spectrum;
};
