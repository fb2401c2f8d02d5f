#pragma once

#include <QString>

// Each writes its group of images below the output root (see Canvas.h).
void writeIcons();
// Frames of the GPS search animation go to frameDir as frame_NN.png.
void writeIndicators(const QString& frameDir);
void writeSoils();
void writeSplash();
void writeFlags();
// Application and dataset file icons for the desktop, in two sizes.
void writeDesktopIcons();
