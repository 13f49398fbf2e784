#pragma once

// The parts of the skin table (skin_table.h) that live in their own files add their images
// through AddSkinEntry; BuildTable calls each part once.

#include <QSize>
#include <QString>

#include "skin_table.h"

namespace halvo::skingen {

void AddSkinEntry(int id, QSize size, const char* user, const QString& role, SkinPainter paint);
void AddLegendEntry(int id, QSize size, const char* user, const QString& role,
                    const QString& legend, LegendPainter paint);

// fader_images.cpp
void BuildFaderEntries();

}  // namespace halvo::skingen
