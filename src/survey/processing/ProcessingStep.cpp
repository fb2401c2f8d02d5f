/*
 * Reads and writes the one-line text form of a processing step, supplies each kind's default
 * parameters and the allowed range of its value, and compares steps. fromText picks the kind by
 * looking up the first word in kKeywords, whose index is cast straight to Kind. keyword casts the
 * other way, so the table must list the words in the enum's order. toText writes what fromText
 * reads back, interpolation factors and the destagger "estimated" marker included. Both sides use
 * Qt's locale-independent number formatting, so a stored chain reads the same under any language.
 */
#include "survey/processing/ProcessingStep.h"

#include "datasets/DataSet.h"
#include "survey/processing/Destagger.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

const char* const kKeywords[ProcessingStep::kKinds] = {
    "despike", "destripe", "clip", "detrend", "smooth", "interpolate", "destagger"};
const char kEstimated[] = "estimated";

// Accepts only digits, a lowercase x and digits, such as "2x1". "0x2" and "9x1" match the pattern
// but fall outside 1 to kMaxFactor and are refused.
bool parseFactor(const QString& text, int& along, int& across)
{
    static const QRegularExpression factors("^(\\d{1,3})x(\\d{1,3})$");
    const QRegularExpressionMatch m = factors.match(text);
    if (!m.hasMatch())
        return false;
    along = m.captured(1).toInt();
    across = m.captured(2).toInt();
    return along >= 1 && across >= 1 && along <= ProcessingStep::kMaxFactor &&
           across <= ProcessingStep::kMaxFactor;
}

} // namespace

// Destagger starts with an estimate still to be made, marked by a NaN value. Kinds without a case
// keep value 0.
ProcessingStep ProcessingStep::defaults(Kind kind)
{
    ProcessingStep step;
    step.kind = kind;
    switch (kind) {
    case Kind::Despike:
        step.value = 5;
        break;
    case Kind::Clip:
        step.value = 3;
        break;
    case Kind::Smooth:
        step.value = 0.5;
        break;
    case Kind::Destagger:
        step.estimate = true;
        step.value = std::numeric_limits<double>::quiet_NaN();
        break;
    default:
        break;
    }
    return step;
}

QString ProcessingStep::keyword(Kind kind)
{
    return QString::fromLatin1(kKeywords[int(kind)]);
}

// Destagger allows shifts symmetric about zero, up to what Destagger::maxShift gives for the
// longest row a dataset may hold.
double ProcessingStep::minValue(Kind kind)
{
    switch (kind) {
    case Kind::Despike:
        return 2;
    case Kind::Clip:
        return 0.5;
    case Kind::Smooth:
        return 0.01;
    case Kind::Destagger:
        return -Destagger::maxShift(DataSet::kMaxSamplesPerRow);
    default:
        return 0;
    }
}

double ProcessingStep::maxValue(Kind kind)
{
    switch (kind) {
    case Kind::Despike:
        return 100;
    case Kind::Clip:
        return 20;
    case Kind::Smooth:
        return 100;
    case Kind::Destagger:
        return Destagger::maxShift(DataSet::kMaxSamplesPerRow);
    default:
        return 0;
    }
}

// Values are printed with 6 significant digits, so 1.2345678 is stored as 1.23457. An estimated
// destagger step without a found shift yet is just the keyword.
QString ProcessingStep::toText() const
{
    QString text = keyword(kind);
    if (kind == Kind::Interpolate)
        text += QString(" %1x%2%3").arg(along).arg(across).arg(cubic ? " cubic" : "");
    else if (kind == Kind::Destagger && estimate)
        text +=
            std::isnan(value) ? QString() : QString(" %1 %2").arg(value, 0, 'g', 6).arg(kEstimated);
    else if (hasValue(kind))
        text += ' ' + QString::number(value, 'g', 6);
    return text;
}

std::optional<ProcessingStep> ProcessingStep::fromText(const QString& text, QString* error)
{
    // simplified() collapses runs of whitespace, so "clip   3" reads like "clip 3". Keywords are
    // matched case-sensitively.
    const QStringList words = text.simplified().split(' ', Qt::SkipEmptyParts);
    auto fail = [error](const QString& why) -> std::optional<ProcessingStep> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (words.isEmpty())
        return fail(tr("No processing step given."));
    int index = 0;
    while (index < kKinds && words.first() != QLatin1String(kKeywords[index]))
        ++index;
    if (index == kKinds)
        return fail(tr("Unknown processing step \"%1\".").arg(words.first()));
    // A step given by its keyword alone keeps the values that defaults() sets, such as 5 for
    // despike.
    ProcessingStep step = defaults(Kind(index));
    const QString name = words.first();
    if (step.kind == Kind::Interpolate) {
        // "cubic" is only accepted as the third word. For example, "interpolate 2x1 cubic" reads,
        // while "interpolate 2x1 linear" is refused as a whole.
        const bool cubic = words.size() == 3 && words[2] == "cubic";
        if (words.size() < 2 || words.size() > 3 || (words.size() == 3 && !cubic) ||
            !parseFactor(words[1], step.along, step.across))
            return fail(tr("\"%1\" needs factors along x across the rows, each from 1 to %2, "
                           "such as 2x1.")
                            .arg(name)
                            .arg(kMaxFactor));
        step.cubic = cubic;
        return step;
    }
    if (!hasValue(step.kind)) {
        if (words.size() != 1)
            return fail(tr("\"%1\" takes no value.").arg(name));
        return step;
    }
    // The steps used keep a shift found as "destagger 1.5 estimated": it is
    // estimated again when applied.
    const bool estimated =
        step.kind == Kind::Destagger && words.size() == 3 && words[2] == QLatin1String(kEstimated);
    // Only destagger may take a third word, and only "estimated".
    if (words.size() > 2 && !estimated)
        return fail(tr("\"%1\" takes one value.").arg(name));
    if (words.size() >= 2) {
        bool ok = false;
        const double value = words[1].toDouble(&ok);
        if (!ok || !std::isfinite(value) || value < minValue(step.kind) ||
            value > maxValue(step.kind))
            return fail(tr("The value of \"%1\" must be a number from %2 to %3, not \"%4\".")
                            .arg(name)
                            .arg(minValue(step.kind))
                            .arg(maxValue(step.kind))
                            .arg(words[1]));
        step.value = value;
        // "destagger 1.5" fixes the shift, and "destagger 1.5 estimated" keeps 1.5 but estimates
        // again when applied.
        step.estimate = estimated;
    }
    return step;
}

QStringList ProcessingStep::toTexts(const std::vector<ProcessingStep>& steps)
{
    QStringList texts;
    for (const ProcessingStep& step : steps)
        texts << step.toText();
    return texts;
}

// Lines that do not read are dropped silently, so one bad entry does not lose the rest of the
// chain.
std::vector<ProcessingStep> ProcessingStep::fromTexts(const QStringList& texts)
{
    std::vector<ProcessingStep> steps;
    for (const QString& text : texts)
        if (const auto step = fromText(text))
            steps.push_back(*step);
    return steps;
}

std::vector<ProcessingStep> ProcessingStep::defaultChain()
{
    return {defaults(Kind::Despike), defaults(Kind::Destripe)};
}

// Interpolate compares only its factors and method. Destagger treats two NaN values as equal, so
// two steps still to be estimated compare equal although NaN != NaN. Kinds without a value compare
// by kind alone.
bool ProcessingStep::operator==(const ProcessingStep& other) const
{
    if (kind != other.kind)
        return false;
    if (kind == Kind::Interpolate)
        return along == other.along && across == other.across && cubic == other.cubic;
    if (kind == Kind::Destagger)
        return estimate == other.estimate &&
               (value == other.value || (std::isnan(value) && std::isnan(other.value)));
    return !hasValue(kind) || value == other.value;
}
