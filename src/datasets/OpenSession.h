#pragma once

#include <QString>

#include <vector>

class DataSetController;
class QSettings;
class DataSet;

// What was open when the program starts itself again (after a change of
// language): the saved files in the list's order, the one shown, and how
// each was viewed. It is kept in the settings for the next start only.
struct OpenSession
{
    struct Entry
    {
        QString path;
        float xRot = 0;
        float yRot = 0;
        float zRot = 0;
        float xTrans = 0;
        float yTrans = 0;
        float zTrans = -5;
        int currentSensor = 0;
        int scalePos = 200;
        int boundaryPos = 950;
        int transluencyPos = 100;
        bool occlude = false;
    };

    std::vector<Entry> entries;
    // Index into entries of the dataset shown; -1 for none.
    int selected = -1;

    // The datasets of the controller that are saved to a file.
    static OpenSession of(const DataSetController& controller, int selectedId);
    void store(QSettings& settings) const;
    // Reads the session and removes it from the settings; entries that do
    // not read as one are left out.
    static OpenSession take(QSettings& settings);
    // Gives a dataset read from its file the view it had, within what the
    // dataset and the controls allow.
    static void applyView(const Entry& entry, DataSet& dataSet);
};
