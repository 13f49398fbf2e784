// Over 600 lines on purpose: the one table of the skin, an entry for each of the 294 image ids
// and the painters they share; split, the ids of one control family would be in two places.

#include "skin_table.h"

#include <QBuffer>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <cmath>
#include <map>
#include <utility>

#include "controls/skin_palette.h"
#include "legend_table.h"
#include "paint_kit.h"
#include "params/list_choices.h"
#include "skin_table_parts.h"

namespace halvo::skingen {

namespace {

// ---- the table under construction ----

std::vector<SkinEntry>& MutableTable() {
  static std::vector<SkinEntry> table;
  return table;
}

}  // namespace

void AddSkinEntry(int id, QSize size, const char* user, const QString& role, SkinPainter paint) {
  MutableTable().push_back({id, size, QString::fromLatin1(user), role, std::move(paint), {}, {}});
}

void AddLegendEntry(int id, QSize size, const char* user, const QString& role,
                    const QString& legend, LegendPainter paint) {
  MutableTable().push_back(
      {id, size, QString::fromLatin1(user), role, {}, legend, std::move(paint)});
}

namespace {

void Add(int id, QSize size, const char* user, const QString& role, SkinPainter paint) {
  AddSkinEntry(id, size, user, role, std::move(paint));
}

void AddLegend(int id, QSize size, const char* user, const QString& role, const QString& legend,
               LegendPainter paint) {
  AddLegendEntry(id, size, user, role, legend, std::move(paint));
}

// ---- buttons ----

void PaintKey(QPainter& p, QSize size, const QString& legend, KeyState state, QRgb lamp,
              int px = 10) {
  const QRectF box(QPointF(0, 0), size);
  KeyCap(p, box, state, lamp);
  const qreal barSpace = size.height() >= 22 ? 6 : 5;
  const qreal inset = size.width() < 40 ? 2 : 3;  // narrow keys keep their legends larger
  const QRectF text(inset, 1 + KeySink(state), size.width() - 2 * inset,
                    size.height() - barSpace - 1);
  if (state == KeyState::Lit || state == KeyState::LitPressed) {
    GlowLegend(p, text, legend, KeyLegendColour(state), px, true);
  } else {
    Legend(p, text, legend, KeyLegendColour(state), px, true);
  }
}

// A key whose legend itself lights (no LED bar): used where the key is too small for a bar.
void PaintLegendKey(QPainter& p, QSize size, const QString& legend, KeyState state, QRgb lamp,
                    int px) {
  const QRectF box(QPointF(0, 0), size);
  KeyCap(p, box, state, lamp, 3, false);
  const QRectF text(2, KeySink(state), size.width() - 4, size.height());
  const bool lit = state == KeyState::Lit || state == KeyState::LitPressed;
  if (lit) {
    p.setPen(QPen(WithAlpha(lamp, 170), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
    GlowLegend(p, text, legend, Rgb(lamp).lighter(115), px, true);
  } else {
    Legend(p, text, legend, KeyLegendColour(state), px, true);
  }
}

void PaintSlideSwitch(QPainter& p, QSize size, bool right, bool locked) {
  const qreal h = size.height();
  const QRectF track(0, 0, size.width(), h);
  Well(p, track, h / 2);
  const QRgb lamp = locked ? skin::kLocked : skin::kAmber;
  if (right) {
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(lamp, locked ? 120 : 150));
    p.drawRoundedRect(track.adjusted(2, 2, -2, -2), h / 2 - 2, h / 2 - 2);
  }
  const qreal thumbW = size.width() / 2.0;
  const QRectF thumb(right ? size.width() - thumbW - 1 : 1, 1, thumbW, h - 2);
  const QColor top = locked ? QColor(0x56, 0x58, 0x5D) : QColor(0x8E, 0x92, 0x9A);
  const QColor bottom = locked ? QColor(0x3A, 0x3C, 0x40) : QColor(0x44, 0x47, 0x4D);
  QLinearGradient face(thumb.topLeft(), thumb.bottomLeft());
  face.setColorAt(0, top);
  face.setColorAt(1, bottom);
  p.setBrush(face);
  p.setPen(QPen(QColor(0x0A, 0x0A, 0x0C), 1));
  p.drawRoundedRect(thumb.adjusted(0.5, 0.5, -0.5, -0.5), (h - 2) / 2, (h - 2) / 2);
  p.setPen(QPen(QColor(0, 0, 0, 120), 1));
  const qreal mx = std::floor(thumb.center().x()) + 0.5;
  for (qreal dx : {-3.0, 0.0, 3.0}) {
    p.drawLine(QPointF(mx + dx, thumb.top() + 4), QPointF(mx + dx, thumb.bottom() - 4));
  }
}

void PaintRadio(QPainter& p, QSize size, bool selected, bool disabled) {
  const QPointF c(size.width() / 2.0, size.height() / 2.0);
  if (disabled) {
    p.setPen(QPen(QColor(0x40, 0x42, 0x47), 1));
    p.setBrush(QColor(0x22, 0x23, 0x26));
    p.drawEllipse(c, size.width() / 2.0 - 1.5, size.height() / 2.0 - 1.5);
    return;
  }
  Lamp(p, c, size.width() / 2.0 - 2.5, skin::kGreen, selected);
}

void PaintTab(QPainter& p, QSize size, const QString& legend, KeyState state) {
  PaintKey(p, size, legend, state, skin::kAmber, 11);
}

void PaintModeDisplay(QPainter& p, QSize size, const QString& text) {
  Well(p, QRectF(QPointF(0, 0), size), 3);
  GlowLegend(p, QRectF(2, 0, size.width() - 4, size.height()), text, Rgb(skin::kAmber), 13, true);
}

void PaintMinimise(QPainter& p, QSize size, bool pressed) {
  const KeyState state = pressed ? KeyState::Pressed : KeyState::Normal;
  KeyCap(p, QRectF(QPointF(0, 0), size), state, 0, 3, false);
  p.setPen(Qt::NoPen);
  p.setBrush(KeyLegendColour(state));
  p.drawRect(QRectF(std::round(size.width() / 2.0 - 4), size.height() - 7 + KeySink(state), 8, 2));
}

// ---- drop-downs ----

void PaintField(QPainter& p, QSize size, int arrowLeft) {
  const QRectF r(0.5, 0.5, size.width() - 1, size.height() - 1);
  QLinearGradient face(r.topLeft(), r.bottomLeft());
  face.setColorAt(0, QColor(0x0F, 0x10, 0x12));
  face.setColorAt(1, QColor(0x1B, 0x1C, 0x20));
  p.setBrush(face);
  p.setPen(QPen(QColor(0x4A, 0x4D, 0x54), 1));
  p.drawRoundedRect(r, 3, 3);
  if (arrowLeft > 0) {
    // The arrow's key area at the right end.
    QPainterPath key;
    key.addRoundedRect(QRectF(arrowLeft, 1, size.width() - arrowLeft - 1, size.height() - 2), 2, 2);
    QLinearGradient k(QPointF(0, 1), QPointF(0, size.height() - 1));
    k.setColorAt(0, QColor(0x42, 0x45, 0x4B));
    k.setColorAt(1, QColor(0x2C, 0x2E, 0x33));
    p.setPen(Qt::NoPen);
    p.setBrush(k);
    p.drawPath(key);
    p.setPen(QPen(QColor(0x0A, 0x0A, 0x0C), 1));
    p.drawLine(QPointF(arrowLeft - 0.5, 1), QPointF(arrowLeft - 0.5, size.height() - 1));
  }
}

void PaintArrow(QPainter& p, QSize size, bool pressed) {
  DownArrow(p, QRectF(QPointF(0, 0), size).adjusted(2, 2, -2, -2),
            pressed ? Rgb(skin::kAmber) : Rgb(skin::kLabel));
}

void PaintArrowKey(QPainter& p, QSize size) {
  KeyCap(p, QRectF(QPointF(0, 0), size), KeyState::Normal, 0, 2, false);
  DownArrow(p, QRectF(3, 5, size.width() - 6, size.height() - 10), Rgb(skin::kLabel));
}

void PaintItem(QPainter& p, QSize size, const QString& text, int px, int indent) {
  Legend(p, QRectF(indent, 0, size.width() - indent, size.height()), text, Rgb(skin::kLabel), px,
         false, Qt::AlignLeft | Qt::AlignVCenter);
}

// ---- graph ----

void PaintGraphBackground(QPainter& p, QSize size) {
  // Smooth gradients only, so the image stretches to any graph size without artefacts.
  QLinearGradient face(QPointF(0, 0), QPointF(0, size.height()));
  face.setColorAt(0, QColor(0x15, 0x18, 0x1D));
  face.setColorAt(1, QColor(0x0B, 0x0C, 0x0F));
  p.fillRect(QRectF(QPointF(0, 0), size), face);
  QRadialGradient glow(QPointF(size.width() * 0.5, size.height() * 0.45), size.width() * 0.55);
  glow.setColorAt(0, QColor(0x3A, 0x50, 0x68, 40));
  glow.setColorAt(1, QColor(0x3A, 0x50, 0x68, 0));
  p.fillRect(QRectF(QPointF(0, 0), size), glow);
}

void PaintBypassBanner(QPainter& p, QSize size, const QString& text) {
  const QRectF r(1, 1, size.width() - 2, size.height() - 2);
  p.setPen(QPen(WithAlpha(skin::kAmber, 220), 2));
  p.setBrush(QColor(0x12, 0x13, 0x15, 200));
  p.drawRoundedRect(r, 5, 5);
  GlowLegend(p, r, text, Rgb(skin::kAmber), 16, true);
}

void PaintInactiveMarker(QPainter& p, QSize size) {
  const QPointF c(size.width() / 2.0, size.height() / 2.0);
  p.setPen(QPen(Rgb(skin::kLocked), 1.5));
  p.setBrush(QColor(0x20, 0x21, 0x24, 200));
  p.drawEllipse(c, size.width() / 2.0 - 1.5, size.height() / 2.0 - 1.5);
}

QColor MarkerInk(QColor fill) {
  return fill.lightness() > 140 ? QColor(0x0C, 0x0C, 0x0E) : Qt::white;
}

void PaintMarker(QPainter& p, QSize size, const QString& label, QColor colour) {
  const QPointF c(size.width() / 2.0, size.height() / 2.0);
  const qreal r = size.width() / 2.0 - 1;
  p.setPen(QPen(QColor(0x08, 0x08, 0x0A), 1));
  p.setBrush(colour);
  p.drawEllipse(c, r, r);
  p.setPen(QPen(QColor(255, 255, 255, 90), 1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r - 1, r - 1);
  Legend(p, QRectF(0, 0, size.width(), size.height()), label, MarkerInk(colour),
         label.size() > 1 ? 8 : 10, true);
}

void PaintSelectedMarker(QPainter& p, QSize size, const QString& label, QColor colour) {
  const QPointF c(size.width() / 2.0, size.height() / 2.0);
  const qreal outer = size.width() / 2.0;
  QRadialGradient halo(c, outer);
  QColor h0 = colour;
  h0.setAlpha(110);
  QColor h1 = colour;
  h1.setAlpha(0);
  halo.setColorAt(0.55, h0);
  halo.setColorAt(1, h1);
  p.setPen(Qt::NoPen);
  p.setBrush(halo);
  p.drawEllipse(c, outer, outer);
  const qreal r = outer * 0.62;
  p.setPen(QPen(Qt::white, 2));
  p.setBrush(colour);
  p.drawEllipse(c, r, r);
  Legend(p, QRectF(0, 0, size.width(), size.height()), label, MarkerInk(colour),
         label.size() > 1 ? 10 : 12, true);
}

// ---- unused ids ----

void PaintNeutral(QPainter& p, QSize size) {
  p.setPen(QPen(QColor(0x3A, 0x3D, 0x43), 1));
  p.setBrush(QColor(0x26, 0x28, 0x2C));
  p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
}

// ---- the table ----

void BuildButtonEntries() {
  const QSize tab(72, 28);
  struct Tab {
    int normal, selected, disabled;
    const char* legend;
    const char* role;
  };
  const Tab tabs[] = {{158, 159, 0, "MUSIC", "page tab 0 (music)"},
                      {160, 161, 0, "MIC 1", "page tab 1 (microphones 1)"},
                      {162, 163, 385, "MIC 2", "page tab 2 (microphones 2)"},
                      {164, 165, 0, "EFFECT", "page tab 3 (effects)"},
                      {166, 167, 0, "MAIN", "page tab 4 (main output)"},
                      {170, 171, 386, "AUX", "page tab 5 (auxiliary output)"},
                      {168, 169, 0, "CENTRE", "page tab 6 (centre output)"},
                      {172, 173, 0, "SUB", "page tab 7 (subwoofer)"}};
  for (const Tab& t : tabs) {
    const QString legend = QString::fromLatin1(t.legend);
    const QString role = QString::fromLatin1(t.role);
    AddLegend(
        t.normal, tab, "button", role + QStringLiteral(", not shown"), legend,
        [](QPainter& p, QSize s, const QString& text) { PaintTab(p, s, text, KeyState::Normal); });
    AddLegend(
        t.selected, tab, "button", role + QStringLiteral(", shown (lit)"), legend,
        [](QPainter& p, QSize s, const QString& text) { PaintTab(p, s, text, KeyState::Lit); });
    if (t.disabled != 0) {
      AddLegend(t.disabled, tab, "button", role + QStringLiteral(", disabled"), legend,
                [](QPainter& p, QSize s, const QString& text) {
                  PaintTab(p, s, text, KeyState::Disabled);
                });
    }
  }
  const QString rec = QStringLiteral("REC");
  const std::pair<int, KeyState> recKeys[] = {
      {174, KeyState::Normal}, {175, KeyState::Pressed}, {387, KeyState::Disabled}};
  for (const auto& [id, state] : recKeys) {
    const char* how = state == KeyState::Normal    ? "normal"
                      : state == KeyState::Pressed ? "held"
                                                   : "disabled";
    AddLegend(id, tab, "button", QStringLiteral("recording window button, %1").arg(how), rec,
              [state](QPainter& p, QSize s, const QString& text) { PaintTab(p, s, text, state); });
  }

  const QSize tool(58, 28);
  struct Momentary {
    int normal, held;
    QSize size;
    const char* legend;
    const char* role;
  };
  const Momentary momentary[] = {
      {188, 189, tool, "RESET", "page reset"},
      {192, 193, tool, "REDO", "redo"},
      {194, 195, tool, "UNDO", "undo"},
      {389, 390, {56, 22}, "LOAD", "recall a device preset (menu)"},
      {391, 392, {56, 22}, "SAVE", "store a device preset (menu)"},
      {284, 285, {68, 24}, "SCENE COPY", "copy the scene onto the other"},
      {312, 313, {80, 22}, "ADVANCED", "advanced reverb settings"}};
  for (const Momentary& m : momentary) {
    const QString legend = QString::fromLatin1(m.legend);
    const QString role = QString::fromLatin1(m.role);
    AddLegend(m.normal, m.size, "button", role + QStringLiteral(", normal"), legend,
              [](QPainter& p, QSize s, const QString& text) {
                PaintKey(p, s, text, KeyState::Normal, 0);
              });
    AddLegend(m.held, m.size, "button", role + QStringLiteral(", held"), legend,
              [](QPainter& p, QSize s, const QString& text) {
                PaintKey(p, s, text, KeyState::Pressed, 0);
              });
  }
  AddLegend(317, {80, 22}, "button", "advanced reverb settings, disabled",
            QStringLiteral("ADVANCED"), [](QPainter& p, QSize s, const QString& text) {
              PaintKey(p, s, text, KeyState::Disabled, 0);
            });

  struct Toggle {
    int off, on;
    QSize size;
    const char* legend;
    QRgb lamp;
    const char* role;
  };
  const Toggle toggles[] = {
      {190, 191, tool, "BYPASS", skin::kAmber, "page equaliser bypass"},
      {282, 283, {37, 24}, "SING", skin::kAmber, "scene SING"},
      {280, 281, {37, 24}, "DISCO", skin::kDisco, "scene DISCO"},
      {298, 299, {37, 24}, "MANUAL", skin::kGreen, "manual scene control"},
      {296, 297, {37, 24}, "AUTO", skin::kGreen, "automatic scene control"},
      {292, 293, {36, 20}, "MUTE", skin::kRed, "mute of an always-visible level"},
      {289, 288, {64, 22}, "ECHO", skin::kAmber, "effect sub-page: echo equaliser"},
      {287, 286, {64, 22}, "REVERB", skin::kAmber, "effect sub-page: reverb equaliser"},
      {291, 290, {64, 22}, "EFFECT", skin::kAmber, "effect sub-page: effect equaliser"}};
  for (const Toggle& t : toggles) {
    const QString legend = QString::fromLatin1(t.legend);
    const QString role = QString::fromLatin1(t.role);
    const QRgb lamp = t.lamp;
    const bool small = t.size.height() < 22;
    for (const bool on : {false, true}) {
      const KeyState state = on ? KeyState::Lit : KeyState::Normal;
      AddLegend(on ? t.on : t.off, t.size, "button",
                role + (on ? QStringLiteral(", on (lit)") : QStringLiteral(", off")), legend,
                [state, lamp, small](QPainter& p, QSize s, const QString& text) {
                  if (small) {
                    PaintLegendKey(p, s, text, state, lamp, 9);
                  } else {
                    PaintKey(p, s, text, state, lamp, s.width() < 40 ? 9 : 10);
                  }
                });
    }
  }

  // Switch-like toggles with locked twins.
  Add(142, {36, 18}, "button", "two-position switch, left (state 0): mutes, switches",
      [](QPainter& p, QSize s) { PaintSlideSwitch(p, s, false, false); });
  Add(143, {36, 18}, "button", "two-position switch, right (state 1, lit)",
      [](QPainter& p, QSize s) { PaintSlideSwitch(p, s, true, false); });
  Add(304, {36, 18}, "button", "two-position switch, left, locked",
      [](QPainter& p, QSize s) { PaintSlideSwitch(p, s, false, true); });
  Add(305, {36, 18}, "button", "two-position switch, right, locked",
      [](QPainter& p, QSize s) { PaintSlideSwitch(p, s, true, true); });
  struct Locking {
    int off, on, lockedOff, lockedOn;
    QSize size;
    const char* offLegend;
    const char* onLegend;
    QRgb lamp;
    const char* role;
  };
  const Locking locking[] = {
      {380, 381, 196, 197, {44, 22}, "0\u00B0", "180\u00B0", skin::kAmber, "subwoofer phase"},
      {378, 379, 198, 199, {36, 22}, "OFF", "ON", skin::kGreen, "subwoofer control target"}};
  for (const Locking& l : locking) {
    const QString off = QString::fromUtf8(l.offLegend);
    const QString on = QString::fromUtf8(l.onLegend);
    const QString role = QString::fromLatin1(l.role);
    const QRgb lamp = l.lamp;
    const struct {
      int id;
      const QString& legend;
      KeyState state;
      const char* how;
    } keys[] = {{l.off, off, KeyState::Normal, ", off"},
                {l.on, on, KeyState::Lit, ", on (lit)"},
                {l.lockedOff, off, KeyState::Locked, ", off, locked"},
                {l.lockedOn, on, KeyState::LockedLit, ", on, locked"}};
    for (const auto& k : keys) {
      const KeyState state = k.state;
      AddLegend(k.id, l.size, "button", role + QLatin1String(k.how), k.legend,
                [state, lamp](QPainter& p, QSize s, const QString& text) {
                  PaintKey(p, s, text, state, lamp, 10);
                });
    }
  }

  Add(218, {16, 16}, "button", "option button (input, feedback steps), not chosen",
      [](QPainter& p, QSize s) { PaintRadio(p, s, false, false); });
  Add(219, {16, 16}, "button", "option button, chosen (green)",
      [](QPainter& p, QSize s) { PaintRadio(p, s, true, false); });
  Add(388, {16, 16}, "button", "option button, disabled",
      [](QPainter& p, QSize s) { PaintRadio(p, s, false, true); });
  Add(216, {22, 18}, "button", "minimise, normal",
      [](QPainter& p, QSize s) { PaintMinimise(p, s, false); });
  Add(217, {22, 18}, "button", "minimise, held",
      [](QPainter& p, QSize s) { PaintMinimise(p, s, true); });
  Add(361, {20, 20}, "button", "link lamp state 0: searching, not connected (red)",
      [](QPainter& p, QSize) {
        Lamp(p, {10, 10}, 7, skin::kRed, true);
      });
  Add(362, {20, 20}, "button", "link lamp state 1: online (green)", [](QPainter& p, QSize) {
    Lamp(p, {10, 10}, 7, skin::kGreen, true);
  });
  Add(359, {20, 20}, "button", "link lamp state 2: offline mode (dark)", [](QPainter& p, QSize) {
    Lamp(p, {10, 10}, 7, skin::kGreen, false);
  });
  const char* modes[] = {"POP", "PRO", "STE", "P01", "P02",    "P03",
                         "P04", "P05", "P06", "P07", "Mode 11"};
  for (int m = 0; m <= 10; ++m) {
    const QString text = QString::fromLatin1(modes[m]);
    AddLegend(240 + m, {80, 22}, "button",
              QStringLiteral("memory mode display, mode %1 \"%2\"").arg(m).arg(text), text,
              [](QPainter& p, QSize s, const QString& legend) { PaintModeDisplay(p, s, legend); });
  }
}

// One image per item of a drop-down list, in list order.
void AddListItems(int showType, int firstImage, QSize size, const char* types, const char* at,
                  int fontPx, int inset) {
  const std::span<const std::string_view> items = ListChoices(showType);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const QString text =
        QString::fromLatin1(items[i].data(), static_cast<qsizetype>(items[i].size()));
    const int index = static_cast<int>(i);
    AddLegend(firstImage + index, size, "drop-down",
              QStringLiteral("ShowType %1 item %2 \"%3\" at %4")
                  .arg(QLatin1String(types))
                  .arg(index)
                  .arg(text, QLatin1String(at)),
              text, [fontPx, inset](QPainter& p, QSize s, const QString& legend) {
                PaintItem(p, s, legend, fontPx, inset);
              });
  }
}

void BuildDropDownEntries() {
  Add(150, {135, 21}, "drop-down", "ShowType 0/1 field at (3,0)",
      [](QPainter& p, QSize s) { PaintField(p, s, 111); });
  Add(151, {14, 11}, "drop-down", "ShowType 0/1 arrow at (117,5)",
      [](QPainter& p, QSize s) { PaintArrow(p, s, false); });
  Add(152, {14, 11}, "drop-down", "ShowType 0/1 arrow, pressed, at (117,7)",
      [](QPainter& p, QSize s) { PaintArrow(p, s, true); });
  AddListItems(0, 153, {108, 13}, "0", "(6,6)", 11, 0);
  AddListItems(1, 224, {108, 13}, "1", "(6,6)", 11, 0);
  Add(227, {10, 8}, "drop-down", "ShowType 2..6 arrow at (74,6)",
      [](QPainter& p, QSize s) { PaintArrow(p, s, false); });
  Add(228, {10, 8}, "drop-down", "ShowType 2..6 arrow, pressed, at (74,8)",
      [](QPainter& p, QSize s) { PaintArrow(p, s, true); });
  AddListItems(2, 229, {54, 20}, "2/7", "(0,0)", 12, 7);
  Add(316, {138, 21}, "drop-down", "veil over a locked or disabled drop-down, at (0,0)",
      [](QPainter& p, QSize s) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x16, 0x17, 0x1A, 175));
        p.drawRoundedRect(QRectF(QPointF(0, 0), s), 3, 3);
      });
  AddListItems(3, 318, {72, 13}, "3", "(0,4)", 11, 7);
  AddListItems(4, 363, {72, 20}, "4", "(0,0)", 11, 7);
  AddListItems(5, 365, {72, 20}, "5", "(0,0)", 11, 7);
  AddListItems(6, 369, {72, 20}, "6", "(0,0)", 11, 7);
  Add(384, {87, 20}, "drop-down", "ShowType 2..6 field at (0,0)",
      [](QPainter& p, QSize s) { PaintField(p, s, 71); });
  Add(393, {70, 21}, "drop-down", "ShowType 7 field at (0,0)",
      [](QPainter& p, QSize s) { PaintField(p, s, 0); });
  Add(394, {14, 17}, "drop-down", "ShowType 7 arrow key at (54,2), pressed at (54,3)",
      [](QPainter& p, QSize s) { PaintArrowKey(p, s); });
}

void BuildGraphEntries() {
  AddLegend(226, {200, 36}, "graph", "bypass banner at (W/2 - 100, H/3)",
            QStringLiteral("EQ BYPASSED"),
            [](QPainter& p, QSize s, const QString& text) { PaintBypassBanner(p, s, text); });
  Add(279, {12, 12}, "graph", "inactive point marker at (x - 6, y - 6)",
      [](QPainter& p, QSize s) { PaintInactiveMarker(p, s); });
  Add(303, {969, 316}, "graph", "graph background, stretched to the graph area",
      [](QPainter& p, QSize s) { PaintGraphBackground(p, s); });
  for (int n = 0; n < 15; ++n) {
    const QColor colour = Rgb(skin::kPointColours[static_cast<size_t>(n)]);
    const QString label = QString::number(n + 1);
    Add(325 + n, {32, 32}, "graph",
        QStringLiteral("selected marker of band point %1 at (x - 16, y - 16), pulsing 40 x 40")
            .arg(n),
        [label, colour](QPainter& p, QSize s) { PaintSelectedMarker(p, s, label, colour); });
    Add(342 + n, {16, 16}, "graph",
        QStringLiteral("marker of band point %1 at (x - 8, y - 8)").arg(n),
        [label, colour](QPainter& p, QSize s) { PaintMarker(p, s, label, colour); });
  }
  const QColor crossover(0xE4, 0xE6, 0xEA);
  Add(340, {32, 32}, "graph", "selected low-pass marker", [crossover](QPainter& p, QSize s) {
    PaintSelectedMarker(p, s, QStringLiteral("LP"), crossover);
  });
  Add(341, {32, 32}, "graph", "selected high-pass marker", [crossover](QPainter& p, QSize s) {
    PaintSelectedMarker(p, s, QStringLiteral("HP"), crossover);
  });
  Add(357, {16, 16}, "graph", "low-pass marker",
      [crossover](QPainter& p, QSize s) { PaintMarker(p, s, QStringLiteral("L"), crossover); });
  Add(358, {16, 16}, "graph", "high-pass marker",
      [crossover](QPainter& p, QSize s) { PaintMarker(p, s, QStringLiteral("H"), crossover); });
}

std::vector<SkinEntry> BuildTable() {
  MutableTable().clear();
  BuildFaderEntries();
  BuildButtonEntries();
  BuildDropDownEntries();
  BuildGraphEntries();
  std::map<int, SkinEntry> byId;
  for (SkinEntry& e : MutableTable()) byId.emplace(e.id, std::move(e));
  MutableTable().clear();
  std::vector<SkinEntry> table;
  for (int id = kFirstSkinId; id <= kLastSkinId; ++id) {
    auto it = byId.find(id);
    if (it != byId.end()) {
      table.push_back(std::move(it->second));
    } else {
      // No part of the program draws this id; it keeps its number so the others stay in place.
      table.push_back({id,
                       {16, 16},
                       QStringLiteral("unused"),
                       QStringLiteral("placeholder"),
                       [](QPainter& p, QSize s) { PaintNeutral(p, s); },
                       {},
                       {}});
    }
  }
  return table;
}

void PaintWindowFace(QPainter& p, QSize size, bool bevel) {
  QLinearGradient face(QPointF(0, 0), QPointF(0, size.height()));
  face.setColorAt(0, QColor(0x37, 0x38, 0x3C));
  face.setColorAt(1, QColor(0x2D, 0x2E, 0x32));
  p.fillRect(QRectF(QPointF(0, 0), size), face);
  if (!bevel) return;
  p.setPen(QPen(Rgb(skin::kPanelEdgeLight), 1));
  p.drawLine(QPointF(0.5, 0.5), QPointF(size.width() - 0.5, 0.5));
  p.drawLine(QPointF(0.5, 0.5), QPointF(0.5, size.height() - 0.5));
}

void PaintPanel(QPainter& p, QSize size) {
  const QRectF r(0.5, 0.5, size.width() - 1, size.height() - 1);
  QLinearGradient face(r.topLeft(), r.bottomLeft());
  face.setColorAt(0, QColor(0x2A, 0x2C, 0x30));
  face.setColorAt(1, Rgb(skin::kPanel));
  p.setBrush(face);
  p.setPen(QPen(Rgb(skin::kPanelEdgeDark), 1));
  p.drawRoundedRect(r, 4, 4);
  p.setPen(QPen(Rgb(skin::kPanelEdgeLight), 1));
  p.drawLine(QPointF(4, 1.5), QPointF(size.width() - 4, 1.5));
}

std::vector<BackgroundEntry> BuildBackgrounds() {
  return {
      {QStringLiteral("frmEQ"),
       {980, 520},
       QStringLiteral("main window face (smooth; stretches)"),
       [](QPainter& p, QSize s) { PaintWindowFace(p, s, false); }},
      {QStringLiteral("frmEQ_panel"),
       {959, 253},
       QStringLiteral("face of every page panel PictureMode(0..7); labels and group frames are "
                      "drawn on it at run time from the form table"),
       [](QPainter& p, QSize s) { PaintPanel(p, s); }},
      {QStringLiteral("frmSet"),
       {720, 230},
       QStringLiteral("Device Setting window face"),
       [](QPainter& p, QSize s) { PaintWindowFace(p, s, true); }},
      {QStringLiteral("frmEffect"),
       {744, 223},
       QStringLiteral("Advanced Settings window face"),
       [](QPainter& p, QSize s) { PaintWindowFace(p, s, true); }},
      {QStringLiteral("frmRec"),
       {850, 630},
       QStringLiteral("Rec Setting window face"),
       [](QPainter& p, QSize s) { PaintWindowFace(p, s, true); }},
  };
}

}  // namespace

const std::vector<SkinEntry>& SkinTable() {
  static const std::vector<SkinEntry> table = BuildTable();
  return table;
}

const std::vector<BackgroundEntry>& BackgroundTable() {
  static const std::vector<BackgroundEntry> table = BuildBackgrounds();
  return table;
}

const SkinEntry* FindSkinEntry(int id) {
  if (id < kFirstSkinId || id > kLastSkinId) return nullptr;
  return &SkinTable()[static_cast<size_t>(id - kFirstSkinId)];
}

QImage PaintEntry(const SkinEntry& entry, int scale, UiLanguage language) {
  QImage image = Canvas(entry.size * scale);
  image.setDevicePixelRatio(scale);
  QPainter painter(&image);
  PreparePainter(painter);
  if (entry.paintLegend) {
    entry.paintLegend(painter, entry.size, LegendIn(entry.legend, language));
  } else {
    entry.paint(painter, entry.size);
  }
  return image;
}

bool HasLanguageImage(const SkinEntry& entry, UiLanguage language) {
  return entry.paintLegend && LegendIn(entry.legend, language) != entry.legend;
}

QImage PaintBackground(const BackgroundEntry& entry, int scale) {
  QImage image = Canvas(entry.size * scale);
  image.setDevicePixelRatio(scale);
  QPainter painter(&image);
  PreparePainter(painter);
  entry.paint(painter, entry.size);
  return image;
}

QByteArray SkinPngBytes(const QImage& image) {
  // Opaque images go out without an alpha channel: a quarter less to inflate at every start.
  bool opaque = true;
  for (int y = 0; opaque && y < image.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) != 255) {
        opaque = false;
        break;
      }
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  writer.setQuality(0);  // PNG: 0 is the strongest (lossless) compression
  if (!writer.write(opaque ? image.convertToFormat(QImage::Format_RGB32) : image)) return {};
  return bytes;
}

QString SkinReadme() {
  QStringList out;
  out << QStringLiteral("# Skin images") << QString()
      << QStringLiteral(
             "Generated by `tools/skingen` from its table (tools/skingen/skin_table.cpp); "
             "do not edit by hand.")
      << QStringLiteral(
             "Regenerate with `build/<dir>/tools/skingen/skingen --out skin` from the "
             "repository root, then rebuild (the PNGs are embedded as Qt resources "
             "`:/skin/<id>.png` by src/controls/CMakeLists.txt).")
      << QString()
      << QStringLiteral(
             "Every image also exists at twice the size as `<id>@2x.png` (and "
             "`windows/<name>@2x.png`), painted from the same table: on a screen with a "
             "device pixel ratio above 1 the controls draw those, so edges, markers and "
             "legends stay sharp. Sizes below are in image pixels (the 1x size).")
      << QString()
      << QStringLiteral(
             "Look: dark charcoal keys and panels lit from above, legends in DejaVu Sans "
             "(shipped in fonts/), amber for SING and for \"on\", ice blue for the DISCO "
             "scene, green lamps for link and enable, red for mutes, grey for locked "
             "controls. Colours live in src/controls/skin_palette.h, shared with the "
             "code that draws beside the images.")
      << QString() << QStringLiteral("## Languages") << QString()
      << QStringLiteral(
             "An image whose legend reads differently in a language has a copy of its own "
             "for that language, `<code>/<id>.png` and `<code>/<id>@2x.png` (codes `zh_CN` "
             "and `zh_TW`), painted from the same table with the legend's text from "
             "tools/skingen/legend_table.cpp. Chinese legends are painted with WenQuanYi "
             "Micro Hei when the skin is generated, so the editor needs no CJK face for "
             "them. The skin cache serves a language's copy while that language is shown; "
             "every other image is shared by all languages.")
      << QString() << QStringLiteral("| id | zh_CN | zh_TW |") << QStringLiteral("|---|---|---|");
  for (const SkinEntry& e : SkinTable()) {
    const bool simplified = HasLanguageImage(e, UiLanguage::SimplifiedChinese);
    const bool traditional = HasLanguageImage(e, UiLanguage::TraditionalChinese);
    if (!simplified && !traditional) continue;
    out << QStringLiteral("| %1 | %2 | %3 |")
               .arg(e.id)
               .arg(simplified ? LegendIn(e.legend, UiLanguage::SimplifiedChinese) : QString(),
                    traditional ? LegendIn(e.legend, UiLanguage::TraditionalChinese) : QString());
  }
  out << QString() << QStringLiteral("## Backgrounds") << QString()
      << QStringLiteral(
             "Window and panel faces are outside the id range, under `windows/` "
             "(`:/skin/windows/<name>.png`). They carry no labels: every label and "
             "group frame of a window is drawn at run time from the window's form table "
             "(forms/), in `skin::kLabel`, `skin::kGroupFrame` and `skin::kGroupTitle`, "
             "so a moved control takes its label along.")
      << QString() << QStringLiteral("| file | size | role |") << QStringLiteral("|---|---|---|");
  for (const BackgroundEntry& b : BackgroundTable()) {
    out << QStringLiteral("| windows/%1.png | %2 x %3 | %4 |")
               .arg(b.name)
               .arg(b.size.width())
               .arg(b.size.height())
               .arg(b.role);
  }
  out << QString() << QStringLiteral("## Images by id") << QString()
      << QStringLiteral(
             "Positions are in the control's pixels. Unused ids are small neutral "
             "placeholders that keep the numbering.")
      << QString() << QStringLiteral("| id | size | user | role |")
      << QStringLiteral("|---|---|---|---|");
  for (const SkinEntry& e : SkinTable()) {
    out << QStringLiteral("| %1 | %2 x %3 | %4 | %5 |")
               .arg(e.id)
               .arg(e.size.width())
               .arg(e.size.height())
               .arg(e.user, e.role);
  }
  out << QString();
  return out.join(QLatin1Char('\n'));
}

}  // namespace halvo::skingen
