#pragma once

// MComboBox: the skinned drop-down selector. ShowType fixes the item list (crossover filter
// types, device presets, reverb types, automatic/manual, feedback steps, level steps); the
// closed control shows the chosen item as a skin image, and a press opens the plain text item
// list in a small tool window beside it. Choosing an item raises Click(index); Value is the
// selected index. Locked (Addr item hidden) or disabled controls draw a veil and do not open.

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "controls/skinned_control.h"

class QListWidget;

namespace halvo {

// The fixed picture and item list of one ShowType.
struct ComboShowType {
  QStringList items;
  double listHeight = 0;  // pixels
  QSize closedSize;
  int background = 0;
  QPoint backgroundAt;
  int firstItemImage = 0;
  QPoint itemAt;
  int arrow = 227;
  QPoint arrowAt{74, 6};
  int arrowPressed = 228;
  QPoint arrowPressedAt{74, 8};
};
// ShowType 0..7; any other value has no items and shows only the arrow.
ComboShowType ComboShowTypeFor(int showType);

class MComboBox : public SkinnedControl {
  Q_OBJECT
  Q_PROPERTY(int ShowType READ ShowType WRITE SetShowType)
  Q_PROPERTY(int Value READ Value WRITE SetValue)

 public:
  // Row height of the open list, pixels.
  static constexpr int kListRowHeight = 13;

  explicit MComboBox(QWidget* parent = nullptr, const ControlModelView* model = nullptr);

  // Persisted keys "ShowType", "InputEnabled", "SpecialFeature" ("0" when missing).
  void ReadProperties(const QVariantMap& bag);

  int ShowType() const { return showType_; }
  // Builds the item list of the type, selects item 0 and takes the closed size.
  void SetShowType(int showType);
  int Value() const;
  // A value at or above the item count selects the last item; no event.
  void SetValue(int value);
  bool DroppedDown() const { return droppedDown_; }
  QListWidget* List() const { return list_; }
  QStringList Items() const { return type_.items; }
  // The item image the closed control shows (0 when nothing is selected).
  int ShownItemImage() const;

 signals:
  void Click(int index);

 protected:
  // Draws the closed control and shows or hides the list.
  void Redraw() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void PlaceList();
  // The open list's texts in the language shown.
  void RetranslateItems();
  int RowAt(QPoint viewportPos) const;

  QListWidget* list_ = nullptr;
  ComboShowType type_;
  int showType_ = 0;
  bool droppedDown_ = false;
  bool arrowPressed_ = false;
};

}  // namespace halvo
