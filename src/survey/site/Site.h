#pragma once

#include "datasets/DataSet.h"
#include "survey/location/Georeference.h"
#include "survey/site/SitePlacement.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

// One dataset file of a site and, once opened, its values and place.
struct SiteMember
{
    QString path; // as written in the site file: relative to it, with '/'
    SitePlacement placement;
    double levelOffset = 0; // added to every value of the member
    bool onTop = false;     // its values win where it overlaps others

    // Filled by Site::openMembers() and Site::place().
    QString absolutePath;
    bool opened = false;
    QString problem; // why it did not open or cannot be placed; translated
    DataSet dataSet;
    Georeference georeference;

    bool placed() const { return opened && georeference.isValid(); }
    // Short name: the file name without folders.
    QString name() const;
};

// A site: several walks of one place in one picture. The site file (JSON,
// ".b3dsite") names its member dataset files by paths relative to itself and
// keeps for each its placement and level offset, never their values.
class Site
{
    Q_DECLARE_TR_FUNCTIONS(Site)

public:
    static constexpr int kFormat = 1;
    static constexpr int kMaxMembers = 1000;
    static constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;
    static constexpr const char* kSuffix = "b3dsite";

    QString name;
    // Metres of a mosaic cell; 0 takes the finest member spacing.
    double cell = 0;
    // Level offsets are solved from overlaps when automatic, holding the
    // member `held` (a path; the first member when empty) at its offset;
    // otherwise they stay as they are written.
    bool automaticLevelling = true;
    QString held;
    std::vector<SiteMember> members;

    // Reads the site file only, not the members. False with a message that
    // names the file when it cannot be read.
    bool read(const QString& path, QString* error);
    // Writes the site file atomically: an earlier one stays when it fails.
    bool save(const QString& path, QString* error) const;
    QString path() const { return m_path; }
    void setPath(const QString& path) { m_path = path; }

    // Adds dataset files by their path (made relative to the site file),
    // placed by GPS when they have positions. False, adding nothing, when
    // one is already a member or there would be too many.
    bool addMembers(const QStringList& files, QString* error);
    int indexOf(const QString& memberPath) const;

    // Reads every member's dataset file; a missing or unreadable one keeps
    // its entry with the reason in `problem`, the others open. Returns the
    // problems, one line each.
    QStringList openMembers();
    // Places every opened member from its placement (by GPS, beside another
    // or at a corner); a member that cannot be placed says why in `problem`.
    // A GPS placement updates its accuracy.
    void place();

    static QString memberPath(const QString& siteFile, const QString& file);

private:
    QString m_path;
};
