#pragma once

#include <QPointF>

class QPainter;

// The mark of the anomaly chosen in the anomaly list, the same in every
// view: a red disc with a white rim and the anomaly's number, centred on its
// place.
namespace AnomalyMarker {

void paint(QPainter& painter, const QPointF& centre, int number);

} // namespace AnomalyMarker
