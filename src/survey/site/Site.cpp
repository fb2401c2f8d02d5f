/*
 * Reads and writes the JSON site file and turns its members into opened, placed datasets. read
 * checks the whole file into a temporary Site and replaces this one only when every member passes;
 * save writes the same keys back through AtomicFile. addMembers stores paths relative to m_path,
 * so the site's path should be set before it is called. openMembers loads each member's dataset
 * and then calls place, which settles GPS, corner and beside placements in rounds, because a
 * beside placement needs its neighbour's georeference first.
 */
#include "survey/site/Site.h"

#include "datasets/AtomicFile.h"
#include "datasets/DataSetFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

QString SiteMember::name() const
{
    return QFileInfo(path).fileName();
}

QString Site::memberPath(const QString& siteFile, const QString& file)
{
    const QDir folder = QFileInfo(siteFile).absoluteDir();
    // A file in a sibling folder becomes something like "../walks/a.b3d"; forward slashes keep the
    // site file the same on every platform.
    return QDir::fromNativeSeparators(folder.relativeFilePath(QFileInfo(file).absoluteFilePath()));
}

bool Site::read(const QString& path, QString* error)
{
    const QString fileName = QFileInfo(path).fileName();
    const auto fail = [&](const QString& why) {
        if (error)
            *error = tr("Could not open the site %1: %2").arg(fileName, why);
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    // The size is checked before readAll, so no more than kMaxFileBytes is ever read into memory.
    if (file.size() > kMaxFileBytes)
        return fail(tr("the file is too large for a site file."));
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return fail(tr("it is not a site file (%1).")
                        .arg(parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                          : tr("no JSON object")));
    const QJsonObject root = document.object();
    const QJsonValue format = root["format"];
    if (!format.isDouble())
        return fail(tr("it is not a site file (no format version)."));
    // Only formats 1 to kFormat are accepted; a newer file is refused rather than read partly.
    if (format.toInt() > kFormat || format.toInt() < 1)
        return fail(tr("it is written in format %1; this version reads format %2.")
                        .arg(format.toInt())
                        .arg(kFormat));
    const QJsonArray list = root["members"].toArray();
    if (list.size() > kMaxMembers)
        return fail(tr("it has more than %1 members.").arg(kMaxMembers));
    Site site;
    site.m_path = path;
    // Without a "name" key, "north field.b3dsite" is named "north field".
    site.name = root["name"].toString(QFileInfo(path).completeBaseName());
    site.cell = root["cell_m"].toDouble(0);
    // Written in negated form so that NaN fails as well as a negative size.
    if (!(site.cell >= 0 && std::isfinite(site.cell)))
        return fail(tr("the cell size is not a length."));
    const QJsonObject levelling = root["levelling"].toObject();
    site.automaticLevelling = levelling["automatic"].toBool(true);
    site.held = levelling["held"].toString();
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject m = list[i].toObject();
        SiteMember member;
        member.path = m["path"].toString();
        if (member.path.isEmpty())
            return fail(tr("member %1 has no path.").arg(i + 1));
        // Duplicates are found by the path text as written, so "a.b3d" and "./a.b3d" count as two
        // members.
        if (site.indexOf(member.path) >= 0)
            return fail(tr("%1 is a member twice.").arg(member.path));
        QString why;
        if (!SitePlacement::fromJson(m["placement"].toObject(), member.placement, &why))
            return fail(tr("member %1: %2.").arg(member.path, why));
        member.levelOffset = m["level_offset"].toDouble(0);
        // A non-finite offset is quietly taken as 0 instead of failing the read.
        if (!std::isfinite(member.levelOffset))
            member.levelOffset = 0;
        member.onTop = m["on_top"].toBool(false);
        // Resolved against the site file's folder, not the working directory.
        member.absolutePath = QFileInfo(path).absoluteDir().absoluteFilePath(member.path);
        site.members.push_back(std::move(member));
    }
    *this = std::move(site);
    return true;
}

bool Site::save(const QString& path, QString* error) const
{
    QJsonArray list;
    for (const SiteMember& m : members) {
        QJsonObject o{{"path", m.path},
                      {"placement", m.placement.toJson()},
                      {"level_offset", std::round(m.levelOffset * 1000) / 1000}};
        // Written only when true; read takes a missing key as false, so both agree.
        if (m.onTop)
            o["on_top"] = true;
        list.append(o);
    }
    QJsonObject levelling{{"automatic", automaticLevelling}};
    if (!held.isEmpty())
        levelling["held"] = held;
    QJsonObject root{
        {"format", kFormat}, {"name", name}, {"levelling", levelling}, {"members", list}};
    // A cell of 0 is left out; read takes a missing "cell_m" as 0 again.
    if (cell > 0)
        root["cell_m"] = cell;
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    AtomicFile file(path);
    // A failed open, a short write or a failed commit all give the same message with AtomicFile's
    // reason.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error =
                tr("Could not save the site %1: %2").arg(QFileInfo(path).fileName(), file.reason());
        return false;
    }
    return true;
}

int Site::indexOf(const QString& memberPath) const
{
    for (size_t i = 0; i < members.size(); ++i)
        if (members[i].path == memberPath)
            return int(i);
    return -1;
}

bool Site::addMembers(const QStringList& files, QString* error)
{
    // The limit is checked for the whole batch before anything is added.
    if (int(members.size()) + files.size() > kMaxMembers) {
        if (error)
            *error = tr("A site holds at most %1 members.").arg(kMaxMembers);
        return false;
    }
    std::vector<SiteMember> added;
    for (const QString& file : files) {
        SiteMember m;
        m.path = memberPath(m_path, file);
        m.absolutePath = QFileInfo(file).absoluteFilePath();
        // Also catches the same file given twice within this one call.
        const bool twice = std::any_of(added.begin(), added.end(),
                                       [&](const SiteMember& a) { return a.path == m.path; });
        if (indexOf(m.path) >= 0 || twice) {
            if (error)
                *error = tr("%1 is already a member of the site.").arg(m.path);
            return false;
        }
        // Every new member starts with a GPS placement; place reports it when the fit fails.
        m.placement.source = SitePlacement::Source::Gps;
        added.push_back(std::move(m));
    }
    // Members are appended only after every file passed, so a failure adds none.
    for (SiteMember& m : added)
        members.push_back(std::move(m));
    return true;
}

QStringList Site::openMembers()
{
    QStringList problems;
    for (SiteMember& m : members) {
        // A member added by addMembers already has its absolute path; others are resolved against
        // the site file's folder.
        if (m.absolutePath.isEmpty())
            m.absolutePath = QFileInfo(m_path).absoluteDir().absoluteFilePath(m.path);
        m.opened = false;
        m.problem.clear();
        // Cleared so that a member that now fails does not keep values from an earlier open.
        m.dataSet = DataSet();
        if (!QFileInfo::exists(m.absolutePath)) {
            m.problem = tr("%1 is missing.").arg(m.path);
        } else {
            DataSetFile::ReadResult r = DataSetFile::read(m.absolutePath);
            // A file that reads correctly but holds no values still counts as not opened.
            if (r.status == DataSetFile::Status::Ok && r.dataSet.hasValues()) {
                m.dataSet = std::move(r.dataSet);
                m.opened = true;
            } else {
                m.problem = r.status == DataSetFile::Status::Ok
                                ? tr("%1 has no values.").arg(m.path)
                                : r.message;
            }
        }
        if (!m.problem.isEmpty())
            problems << m.problem;
    }
    // Placement runs even when some members failed; place skips the unopened ones.
    place();
    return problems;
}

void Site::place()
{
    // Only opened members are reset, so an open failure keeps its message in problem.
    for (SiteMember& m : members)
        if (m.opened) {
            m.georeference = Georeference();
            m.problem.clear();
        }
    // Beside-placements follow their neighbour, which may itself be placed
    // beside another: settle them in as many rounds as there are members.
    for (size_t round = 0; round <= members.size(); ++round) {
        // True when this round placed at least one member that was unplaced at its start.
        bool progress = false;
        for (SiteMember& m : members) {
            if (!m.opened || m.georeference.isValid())
                continue;
            const SitePlacement& p = m.placement;
            switch (p.source) {
            case SitePlacement::Source::None:
                break;
            case SitePlacement::Source::Gps:
                // The GPS fit is tried once, in round 0; a failed fit is not repeated in later
                // rounds.
                if (round > 0)
                    break;
                m.georeference = Georeference::fit(m.dataSet);
                m.placement.accuracy = m.georeference.accuracy();
                break;
            case SitePlacement::Source::Corner:
                m.georeference = SitePlacement::atCorner(m.dataSet, p.corner, p.heading, p.rowsTo);
                break;
            case SitePlacement::Source::Beside: {
                const int n = indexOf(p.of);
                // A chain waits on list order: with members [c, b, a], a by GPS, b beside a and c
                // beside b, round 0 places a, round 1 b and round 2 c, so members.size() + 1
                // rounds always suffice.
                if (n >= 0 && members[size_t(n)].placed())
                    m.georeference =
                        SitePlacement::beside(m.dataSet, members[size_t(n)].georeference, p.side);
                break;
            }
            }
            progress = progress || m.georeference.isValid();
        }
        // Round 0 never ends the loop; a later round that places nothing stops it.
        if (!progress && round > 0)
            break;
    }
    // Each member still unplaced gets a message chosen by its placement source.
    for (SiteMember& m : members) {
        if (!m.opened || m.georeference.isValid())
            continue;
        const SitePlacement& p = m.placement;
        if (p.source == SitePlacement::Source::None)
            m.problem = tr("%1 is not placed.").arg(m.path);
        else if (p.source == SitePlacement::Source::Gps)
            m.problem = tr("%1 cannot be placed by GPS: %2").arg(m.path, m.georeference.problem());
        else if (p.source == SitePlacement::Source::Beside)
            m.problem = indexOf(p.of) < 0
                            ? tr("%1 is placed beside %2, which is not a member.").arg(m.path, p.of)
                            : tr("%1 is placed beside %2, which is not placed.").arg(m.path, p.of);
        else
            m.problem = tr("%1: the corner placement is not usable.").arg(m.path);
    }
}
