#pragma once

// The one table of the skin: every image id 101..394 with its size, its user and its role, and
// the function that paints it. skin/README.md is written from this table, the PNGs are painted
// from it, and the tests compare the embedded images against it.

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "i18n/ui_language.h"

namespace halvo::skingen {

using SkinPainter = std::function<void(QPainter&, QSize)>;
// Paints an image that carries a legend, given the legend's text in the language painted.
using LegendPainter = std::function<void(QPainter&, QSize, const QString& legend)>;

struct SkinEntry {
  int id = 0;
  QSize size;
  QString user;  // "fader", "button", "drop-down", "graph" or "unused"
  QString role;
  SkinPainter paint;  // images without a legend
  // Images with a legend: its English text (a row of the legend table) and the painter.
  QString legend;
  LegendPainter paintLegend;
};

// Backgrounds outside the id range, named by window (skin/windows/<name>.png).
struct BackgroundEntry {
  QString name;  // file name without extension, e.g. "frmEQ_panel"
  QSize size;
  QString role;
  SkinPainter paint;
};

inline constexpr int kFirstSkinId = 101;
inline constexpr int kLastSkinId = 394;

// Every id 101..394 exactly once, in id order.
const std::vector<SkinEntry>& SkinTable();
const std::vector<BackgroundEntry>& BackgroundTable();
// The entry of an id, or nullptr.
const SkinEntry* FindSkinEntry(int id);

// Paints one image of the table, at `scale` device pixels per image pixel (1, or 2 for the
// "@2x" images that high-density screens draw from), with its legend in `language`. The
// painters work in image pixels.
QImage PaintEntry(const SkinEntry& entry, int scale = 1, UiLanguage language = UiLanguage::English);
// Whether the image looks different in `language` (its legend reads differently there): only
// those images get a file of their own per language, "<code>/<id>.png" (code "zh_CN", "zh_TW").
bool HasLanguageImage(const SkinEntry& entry, UiLanguage language);
QImage PaintBackground(const BackgroundEntry& entry, int scale = 1);

// The PNG file skingen writes for a painted image: opaque images without an alpha channel,
// the strongest lossless compression. Empty when encoding fails.
QByteArray SkinPngBytes(const QImage& image);

// skin/README.md, generated from the tables.
QString SkinReadme();

}  // namespace halvo::skingen
