#pragma once

// MBtnFlag: the skinned image button (mute switches, page tabs, option groups, scene buttons,
// undo/redo, the connection lamp). PNGIndexStr lists one skin image per state; ActionType says
// what a press does:
//   0 toggle (Click at the press)            1 momentary (state 1 while held, Click at release)
//   2 plain push, the window sets the state  3 two-position: left half 0, right half 1
//   4 as 3 with Value reading 1 - state
// A button whose Addr item is hidden from the operator is locked: greyed images, no input.

#include <QString>
#include <QVariantMap>
#include <QWidget>
#include <vector>

#include "controls/skin_drawing.h"

namespace halvo {

class ControlModelView;

class MBtnFlag : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int Value READ Value WRITE SetValue)
  Q_PROPERTY(int ActionType READ ActionType WRITE SetActionType)
  Q_PROPERTY(QString PNGIndexStr READ PNGIndexStr WRITE SetPNGIndexStr)
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
  Q_PROPERTY(int Addr READ Addr WRITE SetAddr)
  Q_PROPERTY(QString EQindex READ EQindex WRITE SetEQindex)
  Q_PROPERTY(QString SpecialFeature READ SpecialFeature WRITE SetSpecialFeature)
  // The binding tag of the window's form table ("EQ,0,3"); the window turns it into Addr.
  Q_PROPERTY(QString Tag READ Tag WRITE SetTag)

 public:
  enum ActionKind { kToggle = 0, kMomentary = 1, kPush = 2, kTwoPosition = 3, kInverted = 4 };
  // The SpecialFeature tag that makes every Enabled change redraw at once.
  static constexpr const char* kDisabledRefresh = "DisabledRefresh";

  explicit MBtnFlag(QWidget* parent = nullptr, const ControlModelView* model = nullptr);

  void SetModelView(const ControlModelView* model) { model_ = model; }
  // Persisted keys "Value" (the raw state), "ActionType", "PngIndexStr", "Enabled",
  // "SpecialFeature" ("0" when missing).
  void ReadProperties(const QVariantMap& bag);

  int Value() const { return actionType_ == kInverted ? 1 - state_ : state_; }
  void SetValue(int value);
  int ActionType() const { return actionType_; }
  void SetActionType(int type) { actionType_ = type; }
  QString PNGIndexStr() const { return pngIndexStr_; }
  void SetPNGIndexStr(const QString& ids);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Addr() const { return addr_; }
  void SetAddr(int addr) { addr_ = addr; }
  QString EQindex() const { return eqIndex_; }
  void SetEQindex(const QString& text) { eqIndex_ = text; }
  QString SpecialFeature() const { return specialFeature_; }
  void SetSpecialFeature(const QString& text) { specialFeature_ = text; }
  QString Tag() const { return tag_; }
  void SetTag(const QString& tag) { tag_ = tag; }

  // Recomputes the locked state and redraws (after BkGround_Init).
  void Refresh();
  // Captures the parent's pixels under the button; the button has no static layer.
  void BkGround_Init(bool hideWhileCapturing = false);

  int State() const { return state_; }
  bool Locked() const { return locked_; }
  bool MouseInside() const { return mouseInside_; }
  // The skin image the button shows now (after the locked and disabled substitutions); 0 when
  // the state is beyond the image list.
  int ShownImage() const;
  // The image drawn by the last redraw (0: none yet, or nothing to draw).
  int DrawnImage() const { return drawnImage_; }
  const SkinBuffers& Buffers() const { return buffers_; }

 signals:
  void Click();
  // Button and shift codes: 1 left, 2 right, 4 middle; 1 Shift, 2 Ctrl, 4 Alt.
  void MouseDown(int button, int shift, float x, float y);
  void MouseIn();
  void MouseLeave();
  void Wheel(bool up);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  bool Interactive() const { return enabled_ && !locked_; }
  bool ComputeLocked() const;
  void FitToFirstImage();
  void Redraw();
  void PointerEntered();

  const ControlModelView* model_ = nullptr;
  SkinBuffers buffers_;
  std::vector<int> images_;
  int state_ = 0;
  int actionType_ = kTwoPosition;
  QString pngIndexStr_;
  bool enabled_ = true;
  int addr_ = -1;
  QString eqIndex_;
  QString specialFeature_;
  QString tag_;
  bool locked_ = false;
  bool mouseInside_ = false;
  int drawnImage_ = 0;
};

}  // namespace halvo
