#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One step of the processing chain with its parameters, and its text form
// ("despike 5", "clip 3", "smooth 0.5", "interpolate 2x1 cubic") as the
// settings keep it and the command line builds it.
struct ProcessingStep
{
    Q_DECLARE_TR_FUNCTIONS(ProcessingStep)

public:
    enum class Kind { Despike, Destripe, Clip, Detrend, Smooth, Interpolate, Destagger };
    static constexpr int kKinds = 7;

    Kind kind = Kind::Despike;
    // Despike: how many times the noise a value must stand out; clip: k of
    // mean ± k·σ; smooth: the Gaussian's standard deviation in metres (its
    // weights reach three times that); destagger: the shift between the rows
    // walked one way and the other, in samples (not a number while an
    // estimate is still to be made). Unused otherwise.
    double value = 0;
    // Destagger: the shift is found from the data when the step is applied;
    // value then holds the shift last found (the steps used carry it).
    bool estimate = false;
    // Interpolate: the new grid has this many times the samples along each
    // row and this many times the rows across the field.
    int along = 2;
    int across = 1;
    bool cubic = false;

    static ProcessingStep defaults(Kind kind);
    // The word that names the kind in the text form.
    static QString keyword(Kind kind);
    static bool hasValue(Kind kind) { return kind != Kind::Destripe && kind != Kind::Detrend; }
    // Whether the step may come without its value: despike and destagger.
    static bool valueOptional(Kind kind)
    {
        return kind == Kind::Despike || kind == Kind::Destagger;
    }
    // Allowed range of value.
    static double minValue(Kind kind);
    static double maxValue(Kind kind);
    static constexpr int kMaxFactor = 8;

    QString toText() const;
    // Reads the text form; on failure error (if given) tells why.
    static std::optional<ProcessingStep> fromText(const QString& text, QString* error = nullptr);
    static QStringList toTexts(const std::vector<ProcessingStep>& steps);
    // Steps that cannot be read are left out.
    static std::vector<ProcessingStep> fromTexts(const QStringList& texts);
    // The chain that a first use offers: despike, then destripe.
    static std::vector<ProcessingStep> defaultChain();

    bool operator==(const ProcessingStep& other) const;
    bool operator!=(const ProcessingStep& other) const { return !(*this == other); }
};
