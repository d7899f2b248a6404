#pragma once

#include <QRect>

class QGroupBox;

namespace options {

// Where a frame's line and title leave room for what it holds.
QRect insideOf(const QGroupBox* frame);

// The design's places assume a frame whose title sits on its line and captions of its font's
// widths: here the line runs below the title, and a caption may be wider. What the frame holds
// moves down together below the line, as far as the frame has room, and a choice takes the
// width of its caption, moving left where the frame's edge is near.
void fitIntoFrame(QGroupBox* frame);

} // namespace options
