#pragma once
// Renders one of our SVG drawings into a bitmap of an exact size, without
// antialiasing, so the result is flat colour like the rest of the window:
// the blue ground stays exactly the window's blue up to every edge.

#include <QImage>
#include <QString>

#include <utility>
#include <vector>

namespace Pictures::detail {

// The drawing in resource file name (":/pictures/<name>") at size w x h.
// recolour replaces colour strings of the file first ("#ffff00" -> "#00ff00"),
// so one drawing can serve for several colourings.
QImage svgPicture(const QString& name, int w, int h,
                  const std::vector<std::pair<QString, QString>>& recolour = {});

struct Drawing;
// One of the hand-drawn pictures of drawings.h, rendered.
QImage svgPicture(const Drawing& drawing);

} // namespace Pictures::detail
