#pragma once

// Design-time control tables of the windows (forms/*.form): a plain data parser. The window
// turns each row into a widget and sets its properties by name; forms/README.md describes the
// format.

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

namespace halvo {

inline constexpr int kTwipsPerPixel = 15;

enum class LabelPlacement { Above, Below, Left, Right };

struct FormControl {
  QString className;  // widget class ("MScrollBar", "Panel", "Frame", ...)
  QString name;       // control (array) name ("MyScrollBar")
  int index = -1;     // array index, -1 for a single control
  QString tag;        // parameter tag; empty when the row has none
  QString container;  // parent's key ("PictureMode(3)"); empty: the window's client area
  std::optional<QPoint> posTwips;  // left/top in twips
  std::optional<int> rightOffset;  // left = container width - rightOffset (pixels)
  std::optional<QSize> size;       // pixels
  QString label;
  LabelPlacement labelPlacement = LabelPlacement::Above;
  std::optional<QPoint> labelAt;  // pixels, in the container
  bool hidden = false;
  // Design-time properties in table order; values already typed (bool, int, double, QString).
  std::vector<std::pair<QString, QVariant>> properties;
  int line = 0;  // line of the row in the table, for messages

  // "Name" or "Name(index)": the key other rows use in `in=`.
  QString Key() const;
  // Pixel position at 96 dpi (twips / 15, rounded); (0,0) when the row has none.
  QPoint PosPixels() const;
  // The design value of a property, or an invalid QVariant.
  QVariant Property(const QString& propertyName) const;
};

struct FormTable {
  QString windowName;
  QString caption;
  QSize size;
  QSize minimum;
  std::vector<FormControl> controls;

  const FormControl* Find(const QString& name, int index = -1) const;
  const FormControl* FindKey(const QString& key) const;
  // Every row whose name is `name`, in table order.
  std::vector<const FormControl*> Array(const QString& name) const;
};

struct FormParseResult {
  std::optional<FormTable> table;
  QString error;  // "line N: ..." when table is empty
};

FormParseResult ParseFormTable(QStringView text);
// Reads a table from a file or a Qt resource path (":/forms/frmEQ.form").
FormParseResult LoadFormTable(const QString& path);

// Twips to pixels at 96 dpi, rounded to the nearest pixel (halves away from zero, as the
// window system's own conversion).
int TwipsToPixels(int twips);

}  // namespace halvo
