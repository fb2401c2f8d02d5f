/*
 * Tests the `process` command by running the b3d program as a separate process through runB3d, on
 * a field that initTestCase writes once into a temporary folder. Each good run is checked against
 * ProcessingChain::apply on the same field and the same step texts, so the command line and the
 * library have to agree value for value. Each refused run has to give the expected exit code and
 * message on standard error, print nothing on standard output and leave no output file. The tests
 * for hostile files and for destagger write their own inputs into the same folder.
 */
#include "B3dRun.h"
#include "SurveyField.h"
#include "TestBase.h"
#include "datasets/DataSetFile.h"
#include "survey/processing/ProcessingChain.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

class TestProcessCommand : public TestBase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writesTheProcessedDataset_data();
    void writesTheProcessedDataset();
    void badArguments_data();
    void badArguments();
    void helpNamesTheSteps();
    void hostileFilesAreRefused_data();
    void hostileFilesAreRefused();
    void destaggerSaysWhatItShifted_data();
    void destaggerSaysWhatItShifted();

private:
    // Path of the field that initTestCase writes; every other test reads it. QTemporaryDir deletes
    // its folder, and every file in it, when the test object is destroyed.
    QString m_input;
    QTemporaryDir m_dir;
};

void TestProcessCommand::initTestCase()
{
    // QtTest runs initTestCase before any other slot, so every later test can count on this file.
    QVERIFY(m_dir.isValid());
    m_input = m_dir.filePath("walk.b3d");
    QString error;
    QVERIFY2(DataSetFile::write(SurveyField().make(), m_input, &error), qPrintable(error));
}

void TestProcessCommand::writesTheProcessedDataset_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("chain");
    QTest::addColumn<QString>("summary");

    // The summary is looked for as a substring of standard output. The chain is the step texts the
    // options should turn into: a bare --despike becomes "despike 5".
    QTest::newRow("default chain")
        << QStringList{"--despike", "--destripe"} << QStringList{"despike 5", "destripe"}
        << "despike 5, destripe; 12 spikes replaced";
    // Values are given both as "--despike=8" and as the next argument, as in "--clip 2.5". Both
    // forms must give the same steps.
    QTest::newRow("values both ways")
        << QStringList{"--despike=8", "--clip", "2.5", "--smooth=0.75", "--detrend"}
        << QStringList{"despike 8", "clip 2.5", "smooth 0.75", "detrend"}
        << "despike 8, clip 2.5, smooth 0.75, detrend; 12 spikes replaced; ";
    // --cubic joins the interpolate step even though --destripe comes between them. The summary
    // also gives the size written after interpolation.
    QTest::newRow("cubic after its step")
        << QStringList{"--interpolate", "2x3", "--destripe", "--cubic"}
        << QStringList{"interpolate 2x3 cubic", "destripe"}
        << "(72 rows x 120 samples x 2 sensors): interpolate 2x3 cubic, destripe\n";
}

void TestProcessCommand::writesTheProcessedDataset()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, chain);
    QFETCH(QString, summary);

    const QString output = m_dir.filePath("processed.b3d");
    // The file is removed first so that a file left by an earlier row cannot pass the read below.
    QFile::remove(output);
    const B3dRun r = runB3d(QStringList{"process", m_input, output} + options);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY2(r.out.contains(summary.toUtf8()), r.out.constData());

    // The expected result is computed in memory from the untouched input with the row's step
    // texts.
    DataSet expected = DataSetFile::read(m_input).dataSet;
    QVERIFY(ProcessingChain::apply(expected, ProcessingStep::fromTexts(chain)).ok);
    const DataSetFile::ReadResult written = DataSetFile::read(output);
    QCOMPARE(written.status, DataSetFile::Status::Ok);
    const DataSet& d = written.dataSet;
    QCOMPARE(d.width, expected.width);
    QCOMPARE(d.height, expected.height);
    QCOMPARE(d.name, expected.name);
    QCOMPARE(d.positions, expected.positions);
    QCOMPARE(d.walkingDirection, expected.walkingDirection);
    QCOMPARE(d.scalePos, expected.scalePos);
    QCOMPARE(d.dataMin, expected.dataMin);
    QCOMPARE(d.dataMax, expected.dataMax);
    // Every value of every sensor is compared, not only the header fields above.
    for (int s = 0; s < d.nSensors; ++s)
        for (int x = 0; x < d.width; ++x)
            for (int y = 0; y < d.height; ++y)
                QCOMPARE(d.getValue(x, y, s), expected.getValue(x, y, s));
}

void TestProcessCommand::badArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");

    // "IN" and "OUT" are placeholders that badArguments replaces with real paths.
    const QString in = "IN";
    QTest::newRow("nothing") << QStringList{} << 2 << "usage: b3d process IN.b3d OUT.b3d STEP";
    QTest::newRow("no output") << QStringList{in} << 2 << "usage";
    QTest::newRow("no step") << QStringList{in, "OUT"} << 2 << "usage";
    // Here the output slot holds an option, so the arguments are read as having no output and the
    // usage text is printed.
    QTest::newRow("option for output")
        << QStringList{in, "--destripe", "--despike"} << 2 << "usage";
    QTest::newRow("unknown step") << QStringList{in, "OUT", "--sharpen"} << 2
                                  << "unknown step --sharpen";
    QTest::newRow("word for a number")
        << QStringList{in, "OUT", "--clip", "abc"} << 2 << "not \"abc\"";
    QTest::newRow("empty value") << QStringList{in, "OUT", "--clip="} << 2 << "needs a value";
    QTest::newRow("smooth out of range")
        << QStringList{in, "OUT", "--smooth", "-1"} << 2 << "from 0.01 to 100";
    QTest::newRow("factors missing")
        << QStringList{in, "OUT", "--interpolate"} << 2 << "needs factors such as 2x1";
    QTest::newRow("factor too large")
        << QStringList{in, "OUT", "--interpolate", "2x9"} << 2 << "each from 1 to 8";
    QTest::newRow("cubic alone") << QStringList{in, "OUT", "--destripe", "--cubic"} << 2
                                 << "--cubic needs --interpolate";
    QTest::newRow("stray argument")
        << QStringList{in, "OUT", "--destripe", "3"} << 2 << "unexpected argument \"3\"";
    QTest::newRow("destagger too far")
        << QStringList{in, "OUT", "--destagger=-40"} << 2 << "from -32 to 32";
    QTest::newRow("value for destripe")
        << QStringList{in, "OUT", "--destripe=3"} << 2 << "takes no value";
    // Exit code 2 marks a usage or argument error. Exit code 1 marks a failure on a file or on the
    // data, as in the three rows from here on.
    QTest::newRow("missing input")
        << QStringList{"missing.b3d", "OUT", "--destripe"} << 1 << "missing.b3d";
    QTest::newRow("output folder missing")
        << QStringList{in, "no/such/folder/out.b3d", "--destripe"} << 1 << "out.b3d";
    // The factors multiply the samples of each row by 8·8·8·4 = 2048. The product, 122880 samples
    // per row, is above the 100000 limit, so the run fails with exit code 1 after the input has
    // been read.
    QTest::newRow("rows too long")
        << QStringList{in,    "OUT",           "--interpolate", "8x1",           "--interpolate",
                       "8x1", "--interpolate", "8x1",           "--interpolate", "4x1"}
        << 1 << "122880 samples per row; a dataset holds at most 100000";
}

void TestProcessCommand::badArguments()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, error);

    const QString output = m_dir.filePath("refused.b3d");
    // Names with a '/' or ending in ".b3d" are put under the temporary folder. That keeps
    // "missing.b3d" and "no/such/folder" inside it instead of in the working directory.
    for (QString& arg : args) {
        if (arg == "IN")
            arg = m_input;
        else if (arg == "OUT")
            arg = output;
        else if (arg.contains('/') || arg.endsWith(".b3d"))
            arg = m_dir.filePath(arg);
    }
    const B3dRun r = runB3d(QStringList{"process"} + args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.err.contains(error.toUtf8()), r.err.constData());
    // A refused run prints nothing on standard output and creates no output file.
    QVERIFY(r.out.isEmpty());
    QVERIFY(!QFile::exists(output));
}

void TestProcessCommand::helpNamesTheSteps()
{
    // Help exits with 0 and writes to standard output.
    const B3dRun r = runB3d({"process", "--help"});
    QCOMPARE(r.exitCode, 0);
    for (const char* word : {"--despike", "--destripe", "--clip K", "--detrend", "--smooth R",
                             "--interpolate AxB", "along each row", "rows across", "--cubic"})
        QVERIFY2(r.out.contains(word), word);
    // The overview of all commands lists it.
    QVERIFY(runB3d({}).err.contains("b3d process IN OUT STEP..."));
}

void TestProcessCommand::hostileFilesAreRefused_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::newRow("process --smooth") << QStringList{"process", "IN", "OUT", "--smooth", "0.5"};
    QTest::newRow("process --despike") << QStringList{"process", "IN", "OUT", "--despike"};
    QTest::newRow("anomalies") << QStringList{"anomalies", "IN"};
}

// Files that once ended the program: field sides of a picometre made the
// anomaly search and smoothing ask for windows of trillions of cells, and a
// grid without rows reached processing, which indexed sensors it did not have.
void TestProcessCommand::hostileFilesAreRefused()
{
    QFETCH(QStringList, command);
    // A field with one raised value whose sides, set just below, fall far under the 0.1 m lower
    // limit named in the message.
    DataSet tiny("tiny", QTime(1, 2), QDate(2026, 1, 1), 8, 8, 0, 100, 1, 0, 0);
    tiny.data[0][4][4] = 50;
    tiny.fieldWidth = tiny.fieldLength = 1e-12;
    // Per the expected message, this grid has 0 rows of 8 samples for 4 sensors.
    const DataSet empty("empty", QTime(1, 2), QDate(2026, 1, 1), 0, 8, 0, 100, 4, 0, 0);
    // Each command of the row runs once on each of the two files. Both use the same output path,
    // which must still be absent afterwards.
    for (const auto& [dataSet, error] :
         {std::pair{tiny, QString("The file is damaged: it gives the field as 1e-12 m × 1e-12 m. "
                                  "Fields of 0.1 m to 1000000 m a side are read.")},
          std::pair{empty, QString("The file holds no measurements: 0 rows of 8 samples for 4 "
                                   "sensors.")}}) {
        const QString in = m_dir.filePath(dataSet.name + ".b3d");
        const QString out = m_dir.filePath("out.b3d");
        QVERIFY(DataSetFile::write(dataSet, in));
        QStringList args = command;
        // The anchored patterns replace only whole arguments equal to IN or OUT, never part of a
        // longer one.
        args.replaceInStrings(QRegularExpression("^IN$"), in);
        args.replaceInStrings(QRegularExpression("^OUT$"), out);
        const B3dRun r = runB3d(args);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(QString::fromUtf8(r.err).contains(error), r.err.constData());
        QVERIFY(!QFile::exists(out));
    }
}

void TestProcessCommand::destaggerSaysWhatItShifted_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("parallel");
    // "said" is looked for on standard error and "used" on standard output.
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("used");
    // Samples are 0.5 m apart in this field.
    QTest::newRow("given")
        << "--destagger=3" << false
        << "3.00 samples (150.0 cm) between the rows walked one way and the other"
        << "destagger 3";
    QTest::newRow("estimated") << "--destagger" << false << "destagger: estimated "
                               << "estimated";
    // On a parallel walk the step is still listed as used, but it shifts nothing.
    QTest::newRow("parallel walk")
        << "--destagger" << true << "a parallel walk needs no destagger, nothing shifted"
        << "destagger, destripe";
}

void TestProcessCommand::destaggerSaysWhatItShifted()
{
    QFETCH(QString, option);
    QFETCH(bool, parallel);
    QFETCH(QString, said);
    QFETCH(QString, used);
    DataSet field = SurveyField().make();
    // The walk's direction is taken from the row, so the same field serves both the zig-zag and
    // the parallel case.
    field.parallel = parallel;
    const QString input = m_dir.filePath("walked.b3d");
    QVERIFY(DataSetFile::write(field, input));
    const QString output = m_dir.filePath("aligned.b3d");
    const B3dRun r = runB3d({"process", input, output, option, "--destripe"});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY2(r.err.contains(said.toUtf8()), r.err.constData());
    QVERIFY2(r.out.contains(used.toUtf8()), r.out.constData());
    // The file holds what the chain makes of the steps used.
    DataSet expected = field;
    const std::vector<ProcessingStep> steps =
        ProcessingStep::fromTexts({option.mid(2).replace('=', ' '), "destripe"});
    // Both texts must parse, otherwise the data comparison below would test a shorter chain.
    QCOMPARE(int(steps.size()), 2);
    QVERIFY(ProcessingChain::apply(expected, steps).ok);
    QCOMPARE(DataSetFile::read(output).dataSet.data, expected.data);
}

// A main without a GUI is enough, because the program under test runs as its own process.
QTEST_GUILESS_MAIN(TestProcessCommand)
#include "tst_processcommand.moc"
