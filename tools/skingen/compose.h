#pragma once

#include <QImage>

namespace halvo::skingen {

// A panel with a few controls of every kind composed from the embedded skin exactly where the
// fader, button and drop-down drawing puts their images: for checking sizes, positions and the
// states (normal, DISCO, locked, highlighted, muted, pressed, disabled) side by side.
QImage ComposeControls();

// Every image id 101..394 from `folder` ("<folder>/<id>.png") on the dark panel colour, each
// with its id and size; images larger than a cell are scaled down to fit.
QImage ContactSheet(const QString& folder, int firstId, int lastId);

}  // namespace halvo::skingen
