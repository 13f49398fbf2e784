#pragma once

// MComboBox: the skinned drop-down selector. ShowType fixes the item list (crossover filter
// types, device presets, reverb types, automatic/manual, feedback steps, level steps); the
// closed control shows the chosen item as a skin image, and a press opens the plain text list
// List1 in a small tool window beside it. Choosing an item raises Click(index); Value is the
// selected index. Locked (Addr item hidden) or disabled controls draw a veil and do not open.

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

#include "controls/skin_drawing.h"

class QListWidget;

namespace halvo {

class ControlModelView;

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

class MComboBox : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int ShowType READ ShowType WRITE SetShowType)
  Q_PROPERTY(int Value READ Value WRITE SetValue)
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_PROPERTY(int Addr READ Addr WRITE SetAddr)
  Q_PROPERTY(QString EQindex READ EQindex WRITE SetEQindex)
  Q_PROPERTY(QString SpecialFeature READ SpecialFeature WRITE SetSpecialFeature)
  // The binding tag of the window's form table ("EQ,0,3"); the window turns it into Addr.
  Q_PROPERTY(QString Tag READ Tag WRITE SetTag)

 public:
  // Row height of the open list, pixels.
  static constexpr int kListRowHeight = 13;

  explicit MComboBox(QWidget* parent = nullptr, const ControlModelView* model = nullptr);

  void SetModelView(const ControlModelView* model) { model_ = model; }
  // Persisted keys "ShowType", "Enabled", "SpecialFeature" ("0" when missing).
  void ReadProperties(const QVariantMap& bag);

  int ShowType() const { return showType_; }
  // Builds the item list of the type, selects item 0 and takes the closed size.
  void SetShowType(int showType);
  int Value() const;
  // A value at or above the item count selects the last item; no event.
  void SetValue(int value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  int Addr() const { return addr_; }
  void SetAddr(int addr) { addr_ = addr; }
  QString EQindex() const { return eqIndex_; }
  void SetEQindex(const QString& text) { eqIndex_ = text; }
  QString SpecialFeature() const { return specialFeature_; }
  void SetSpecialFeature(const QString& text) { specialFeature_ = text; }
  QString Tag() const { return tag_; }
  void SetTag(const QString& tag) { tag_ = tag; }

  // Recomputes the locked state, draws the closed control and shows or hides the list.
  void Refresh();
  // Captures the parent's pixels under the control.
  void BkGround_Init(bool hideWhileCapturing = false);

  bool DroppedDown() const { return droppedDown_; }
  bool Locked() const { return locked_; }
  QListWidget* List() const { return list_; }
  QStringList Items() const { return type_.items; }
  // The item image the closed control shows (0 when nothing is selected).
  int ShownItemImage() const;
  const SkinBuffers& Buffers() const { return buffers_; }

 signals:
  void Click(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Interactive() const { return enabled_ && !locked_; }
  void Redraw();
  void PlaceList();
  int RowAt(QPoint viewportPos) const;

  const ControlModelView* model_ = nullptr;
  SkinBuffers buffers_;
  QListWidget* list_ = nullptr;
  ComboShowType type_;
  int showType_ = 0;
  bool enabled_ = true;
  int addr_ = -1;
  QString eqIndex_;
  QString specialFeature_;
  QString tag_;
  bool locked_ = false;
  bool droppedDown_ = false;
  bool arrowPressed_ = false;
};

}  // namespace halvo
