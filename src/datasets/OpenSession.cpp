/*
 * Records which saved datasets were open, their order, the one shown and each camera and control
 * setting, so they can be reopened on the next start. `of` gathers entries from the controller and
 * `store` writes them under three settings keys: a path list, a parallel list of space-separated
 * view strings, and the selected index. `take` reads those keys once, deletes them, and drops
 * entries whose path is empty or whose view does not parse. After a file is read again,
 * `applyView` copies its view back within the ranges the controls accept.
 */
#include "datasets/OpenSession.h"

#include "datasets/DataSet.h"
#include "datasets/DataSetController.h"

#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

const char* const kFilesKey = "session/files";
const char* const kViewsKey = "session/views";
const char* const kSelectedKey = "session/selected";
// Far more than any camera moves; a file could hold anything.
constexpr float kMaxCamera = 1e5f;
// Six camera floats, four control integers and the occlude flag; viewText and readView must keep
// this field order.
constexpr int kFields = 11;

QString viewText(const OpenSession::Entry& e)
{
    QStringList fields;
    for (const float value : {e.xRot, e.yRot, e.zRot, e.xTrans, e.yTrans, e.zTrans})
        fields << QString::number(double(value), 'g', 9);
    for (const int value :
         {e.currentSensor, e.scalePos, e.boundaryPos, e.transluencyPos, int(e.occlude)})
        fields << QString::number(value);
    return fields.join(' ');
}

bool readView(const QString& text, OpenSession::Entry& e)
{
    const QStringList fields = text.split(' ', Qt::SkipEmptyParts);
    if (fields.size() != kFields)
        return false;
    float* const floats[] = {&e.xRot, &e.yRot, &e.zRot, &e.xTrans, &e.yTrans, &e.zTrans};
    int* const ints[] = {&e.currentSensor, &e.scalePos, &e.boundaryPos, &e.transluencyPos};
    int i = 0;
    for (float* value : floats) {
        bool ok = false;
        *value = fields[i++].toFloat(&ok);
        // Rejects NaN, infinity and anything beyond ±1e5, so a damaged settings file cannot push
        // the camera out of sight.
        if (!ok || !std::isfinite(*value) || std::abs(*value) > kMaxCamera)
            return false;
    }
    for (int* value : ints) {
        bool ok = false;
        *value = fields[i++].toInt(&ok);
        if (!ok)
            return false;
    }
    bool ok = false;
    // Any nonzero integer reads as true, so "2" turns occlusion on.
    e.occlude = fields[i].toInt(&ok) != 0;
    return ok;
}

} // namespace

OpenSession OpenSession::of(const DataSetController& controller, int selectedId)
{
    OpenSession session;
    for (int i = 0; i < controller.count(); ++i) {
        const DataSet* d = controller.dataSetAt(i);
        const QString path = controller.filePath(d->id);
        // A dataset never saved or without a path could not be reopened, so it is left out.
        if (!d->saved || path.isEmpty())
            continue;
        // Taken before the push, so selected indexes entries, not the controller's list.
        if (d->id == selectedId)
            session.selected = int(session.entries.size());
        session.entries.push_back({path, d->xRot, d->yRot, d->zRot, d->xTrans, d->yTrans, d->zTrans,
                                   d->currentSensor, d->scalePos, d->boundaryPos, d->transluencyPos,
                                   d->occlude});
    }
    return session;
}

void OpenSession::store(QSettings& settings) const
{
    QStringList files;
    QStringList views;
    for (const Entry& e : entries) {
        files << e.path;
        views << viewText(e);
    }
    settings.setValue(kFilesKey, files);
    settings.setValue(kViewsKey, views);
    settings.setValue(kSelectedKey, selected);
    settings.sync();
}

OpenSession OpenSession::take(QSettings& settings)
{
    const QStringList files = settings.value(kFilesKey).toStringList();
    const QStringList views = settings.value(kViewsKey).toStringList();
    const int selected = settings.value(kSelectedKey, -1).toInt();
    // Removed at once so the session serves only the next start; sync writes the removal out.
    for (const char* key : {kFilesKey, kViewsKey, kSelectedKey})
        settings.remove(key);
    settings.sync();

    OpenSession session;
    for (int i = 0; i < files.size(); ++i) {
        Entry e;
        e.path = files[i];
        // With fewer views than files, the extra entries keep the defaults. An unreadable view
        // drops its file, so selected is remapped to the entry's new index.
        if (e.path.isEmpty() || (i < views.size() && !readView(views[i], e)))
            continue;
        if (i == selected)
            session.selected = int(session.entries.size());
        session.entries.push_back(e);
    }
    return session;
}

void OpenSession::applyView(const Entry& e, DataSet& d)
{
    d.xRot = e.xRot;
    d.yRot = e.yRot;
    d.zRot = e.zRot;
    d.xTrans = e.xTrans;
    d.yTrans = e.yTrans;
    d.zTrans = e.zTrans;
    // nSensors stands for all sensors at once.
    if (e.currentSensor >= 0 && e.currentSensor <= d.nSensors)
        d.currentSensor = d.nSensors > 1 ? e.currentSensor : 0;
    // Clamped to the control ranges, e.g. a stored scalePos of 500 becomes 400.
    d.scalePos = std::clamp(e.scalePos, 1, 400);
    d.boundaryPos = std::clamp(e.boundaryPos, 1, 1000);
    d.transluencyPos = std::clamp(e.transluencyPos, 0, 100);
    d.occlude = e.occlude;
}
