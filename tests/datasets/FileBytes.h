/*
 * Assembles dataset file bytes for tests. FileBytes appends little-endian 32-bit integers and
 * floats, single bytes and raw text to one growing array, and each call returns the object so that
 * calls can be chained. FileContent holds the fields of one file and lays them out in a fixed
 * order: header, grid values, trailer, then positions. The version picks the magic and decides
 * which trailer fields are written.
 */
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <vector>

// Builds dataset files byte by byte from the documented layout, independently
// of the program's writer, so tests can feed the reader old versions and
// compare the writer's output with the layout.
struct FileBytes
{
    QByteArray bytes;

    FileBytes& raw(const QByteArray& b)
    {
        bytes += b;
        return *this;
    }
    FileBytes& i32(qint32 v)
    {
        char b[4];
        // qToLittleEndian writes the bit pattern in little-endian order, whatever the byte order
        // of the host.
        qToLittleEndian<qint32>(v, b);
        bytes.append(b, 4);
        return *this;
    }
    FileBytes& f32(float v)
    {
        char b[4];
        qToLittleEndian<float>(v, b);
        bytes.append(b, 4);
        return *this;
    }
    FileBytes& u8(quint8 v)
    {
        bytes.append(char(v));
        return *this;
    }
};

// The content of one file; the defaults make a small valid version 3 file.
struct FileContent
{
    int version = 3;
    QByteArray name = "Field";
    qint32 hour = 14, minute = 35, day = 3, month = 7, year = 2025;
    qint32 width = 3, height = 4, nSensors = 2;
    float sensorMin = 0, sensorMax = 4000;
    // data[s][x][y] = 100 s + 10 x + y unless values is given.
    std::vector<float> values;
    float fieldWidth = 3.5f, fieldLength = 6.25f;
    qint32 walkingDirection = 2;
    quint8 parallel = 1;
    qint32 scalePos = 300, boundaryPos = 800, transluencyPos = 50;
    quint8 occlude = 1;
    float view[6] = {10, 20, 30, 0.5f, -0.25f, -7};
    qint32 probeType = 1;
    std::vector<float> positions;

    static float gridValue(int s, int x, int y) { return float(100 * s + 10 * x + y); }

    QByteArray header() const
    {
        // The magic is chosen by version - 1. The first entry ends in a space, so all three are 10
        // bytes long.
        static const char* const magic[] = {"BM3D-File ", "BM3D-File2", "BM3D-File3"};
        FileBytes f;
        // The name is written as a 32-bit length followed by its bytes, with no terminator:
        // "Field" gives the length 5, then five bytes.
        f.raw(QByteArray(magic[version - 1], 10)).i32(name.size()).raw(name);
        f.i32(hour).i32(minute).i32(day).i32(month).i32(year);
        f.i32(width).i32(height).f32(sensorMin).f32(sensorMax).i32(nSensors);
        return f.bytes;
    }

    QByteArray valueBlock() const
    {
        FileBytes f;
        // Given values are written as they stand, whatever width, height and nSensors say, so a
        // test can build a value block that does not match its header.
        if (!values.empty()) {
            for (float v : values)
                f.f32(v);
            return f.bytes;
        }
        // Sensor is the outer loop and y the inner one: the defaults give 2 × 3 × 4 = 24 floats,
        // and sensor 1, x 2, y 3 holds 123.
        for (int s = 0; s < nSensors; ++s)
            for (int x = 0; x < width; ++x)
                for (int y = 0; y < height; ++y)
                    f.f32(gridValue(s, x, y));
        return f.bytes;
    }

    QByteArray trailer() const
    {
        FileBytes f;
        f.f32(fieldWidth).f32(fieldLength).i32(walkingDirection).u8(parallel);
        // A version 1 trailer ends after the parallel byte; version 2 adds the three positions,
        // the occlude byte and six view floats; version 3 adds the probe type.
        if (version >= 2) {
            f.i32(scalePos).i32(boundaryPos).i32(transluencyPos).u8(occlude);
            for (float v : view)
                f.f32(v);
        }
        if (version >= 3)
            f.i32(probeType);
        return f.bytes;
    }

    QByteArray positionBlock() const
    {
        FileBytes f;
        // positions is empty by default, so a default file has no position block.
        for (float p : positions)
            f.f32(p);
        return f.bytes;
    }

    QByteArray bytes() const { return header() + valueBlock() + trailer() + positionBlock(); }
};
