// b3d process IN.b3d OUT.b3d STEP...: applies processing steps in the order
// given and writes the result as a dataset file.
#include "Command.h"
#include "CommandSupport.h"

#include "datasets/DataSetFile.h"
#include "survey/processing/ProcessingChain.h"

#include <QTextStream>

#include <vector>

namespace {

// Printed after any argument error; the full list of steps is in kHelp.
const char kUsage[] = "usage: b3d process IN.b3d OUT.b3d STEP... (b3d process --help lists the "
                      "steps)\n";

const char kHelp[] =
    "usage: b3d process IN.b3d OUT.b3d STEP...\n"
    "Applies the steps to every sensor in the order given and writes OUT.b3d.\n"
    "Rows are the walked lines; samples lie along them.\n"
    "\n"
    "  --despike[=T]      replace values that stand out from their neighbours along the row\n"
    "                     by more than T times the noise (default 5, 2 to 100) by the local\n"
    "                     median\n"
    "  --destripe         bring every row to a common level by its median\n"
    "  --clip K           set values beyond mean +- K standard deviations to the bound\n"
    "                     (default 3, 0.5 to 20)\n"
    "  --detrend          remove the plane fitted over the field\n"
    "  --smooth R         Gaussian low-pass whose standard deviation is R metres\n"
    "                     (default 0.5); its weights reach 3R metres from each value\n"
    "  --interpolate AxB  A times the samples along each row, B times the rows across the\n"
    "                     field (each 1 to 8), bilinear; the walk's GPS positions are kept\n"
    "  --cubic            interpolate cubic instead of bilinear\n"
    "  --destagger[=S]    shift the rows of a zig-zag walk along themselves, those walked one\n"
    "                     way by S/2 samples back and the others by S/2 forward, so that both\n"
    "                     show each place where it is (S from -32 to 32; without S it is\n"
    "                     estimated from the data and printed on standard error; a parallel\n"
    "                     walk is left as it is)\n"
    "\n"
    "A value may also follow the step with '=' (--clip=2.5).\n"
    "Example: b3d process walk.b3d walk-clean.b3d --despike --destripe --interpolate 2x1\n";

// The steps that the options name, in their order; error tells what is wrong.
std::vector<ProcessingStep> parseSteps(const QStringList& args, QString& error)
{
    // The result is empty exactly when error is set, because a success holds at least one step;
    // process relies on this.
    std::vector<ProcessingStep> steps;
    bool cubic = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (!arg.startsWith("--")) {
            error = QString("unexpected argument \"%1\"; steps start with --").arg(arg);
            return {};
        }
        // "--clip=2.5" gives name "clip" and value "2.5", while "--clip=" is rejected here.
        QString name = arg.mid(2);
        QString value;
        const int equals = name.indexOf('=');
        if (equals >= 0) {
            value = name.mid(equals + 1);
            name.truncate(equals);
            if (value.isEmpty()) {
                error = QString("%1 needs a value after '='").arg(arg);
                return {};
            }
        }
        // Plain "--cubic" is a flag, not a step. With "=" it goes on to the step lookup like any
        // other name.
        if (name == "cubic" && equals < 0) {
            cubic = true;
            continue;
        }
        std::optional<ProcessingStep> known;
        // Linear search of the kinds by keyword; it stops at the first match.
        for (int k = 0; k < ProcessingStep::kKinds && !known; ++k)
            if (name == ProcessingStep::keyword(ProcessingStep::Kind(k)))
                known = ProcessingStep::defaults(ProcessingStep::Kind(k));
        if (!known) {
            error = QString("unknown step %1").arg(arg);
            return {};
        }
        // A value of its own may follow as the next argument.
        const bool takesNext =
            !ProcessingStep::valueOptional(known->kind) && ProcessingStep::hasValue(known->kind);
        const bool needsValue = known->kind == ProcessingStep::Kind::Interpolate;
        // An argument starting with "--" is never taken as a value, so "--clip --detrend" reads
        // --clip with no value and leaves fromText to apply its rule for that.
        if (value.isEmpty() && (takesNext || needsValue) && i + 1 < args.size() &&
            !args[i + 1].startsWith("--"))
            value = args[++i];
        // For example "--interpolate --detrend" or a trailing "--interpolate" ends here.
        if (value.isEmpty() && needsValue) {
            error = QString("--%1 needs factors such as 2x1 (along x across)").arg(name);
            return {};
        }
        const std::optional<ProcessingStep> step =
            ProcessingStep::fromText(name + (value.isEmpty() ? QString() : ' ' + value), &error);
        if (!step)
            return {};
        steps.push_back(*step);
    }
    if (steps.empty()) {
        error = "no step given";
        return {};
    }
    // --cubic applies to every interpolate step wherever it stands among the arguments, but it is
    // an error without one.
    if (cubic) {
        bool interpolates = false;
        for (ProcessingStep& step : steps) {
            if (step.kind == ProcessingStep::Kind::Interpolate) {
                step.cubic = true;
                interpolates = true;
            }
        }
        if (!interpolates) {
            error = "--cubic needs --interpolate";
            return {};
        }
    }
    return steps;
}

int process(const QStringList& args)
{
    // --help or -h anywhere wins over every other check.
    if (args.contains("--help") || args.contains("-h")) {
        QTextStream(stdout) << kHelp;
        return 0;
    }
    // IN and OUT must come first; at least one step must follow them.
    if (args.size() < 3 || args[0].startsWith("--") || args[1].startsWith("--")) {
        QTextStream(stderr) << kUsage;
        return 2;
    }
    QString error;
    const std::vector<ProcessingStep> steps = parseSteps(args.mid(2), error);
    // An empty list always means a parse error, and error says which.
    if (steps.empty()) {
        QTextStream(stderr) << "b3d process: " << error << "\n" << kUsage;
        return 2;
    }
    DataSetFile::ReadResult read;
    if (!CommandSupport::readDataSet("process", args[0], read))
        return 1;
    DataSet& dataSet = read.dataSet;
    const ProcessingChain::Outcome outcome = ProcessingChain::apply(dataSet, steps);
    if (!outcome.ok)
        return CommandSupport::fail("process", outcome.error);
    QTextStream err(stderr);
    // One line on standard error for each shift the chain reports, with separate messages for a
    // parallel walk and for a walk with no shift found.
    for (const ProcessingChain::Shift& shift : outcome.shifts) {
        err << "b3d process: destagger: ";
        if (shift.parallel)
            err << "the rows were all walked one way; a parallel walk needs no destagger, "
                   "nothing shifted\n";
        else if (shift.unknown)
            err << "the rows show nothing to match, no shift found; nothing shifted\n";
        else
            err << (shift.estimated ? "estimated " : "") << QString::number(shift.samples, 'f', 2)
                << " samples (" << QString::number(shift.metres * 100, 'f', 1)
                << " cm) between the rows walked one way and the other\n";
    }
    // Flushed so the destagger lines come out before the write, whose debug output is silenced
    // only for the scope below.
    err.flush();
    bool written = false;
    {
        const CommandSupport::QuietDebug quiet;
        written = DataSetFile::write(dataSet, args[1], &error);
    }
    if (!written)
        return CommandSupport::fail("process", args[1] + ": " + error);
    QTextStream out(stdout);
    // width counts rows and height counts samples per row; the step list comes from outcome.used,
    // the steps as the chain applied them.
    out << "wrote " << args[1] << " (" << dataSet.width << " rows x " << dataSet.height
        << " samples x " << dataSet.nSensors
        << " sensors): " << ProcessingStep::toTexts(outcome.used).join(", ");
    // Each count is printed only when it is nonzero.
    if (outcome.despiked > 0)
        out << "; " << outcome.despiked << " spikes replaced";
    if (outcome.clipped > 0)
        out << "; " << outcome.clipped << " values clipped";
    if (outcome.replacedNonFinite > 0)
        out << "; " << outcome.replacedNonFinite << " values that were no number replaced";
    out << "\n";
    return 0;
}

const CommandRegistration registration(
    {"process", "process IN OUT STEP... apply processing steps (--help lists them)", process});

} // namespace
