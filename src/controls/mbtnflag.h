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
#include <vector>

#include "controls/skinned_control.h"

namespace halvo {

class MBtnFlag : public SkinnedControl {
  Q_OBJECT
  Q_PROPERTY(int Value READ Value WRITE SetValue)
  Q_PROPERTY(int ActionType READ ActionType WRITE SetActionType)
  Q_PROPERTY(QString PNGIndexStr READ PNGIndexStr WRITE SetPNGIndexStr)

 public:
  enum ActionKind { kToggle = 0, kMomentary = 1, kPush = 2, kTwoPosition = 3, kInverted = 4 };
  // The SpecialFeature tag that makes every InputEnabled change redraw at once.
  static constexpr const char* kDisabledRefresh = "DisabledRefresh";

  explicit MBtnFlag(QWidget* parent = nullptr, const ControlModelView* model = nullptr);

  // Persisted keys "Value" (the raw state), "ActionType", "PngIndexStr", "InputEnabled",
  // "SpecialFeature" ("0" when missing).
  void ReadProperties(const QVariantMap& bag);

  int Value() const { return actionType_ == kInverted ? 1 - state_ : state_; }
  void SetValue(int value);
  int ActionType() const { return actionType_; }
  void SetActionType(int type) { actionType_ = type; }
  QString PNGIndexStr() const { return pngIndexStr_; }
  void SetPNGIndexStr(const QString& ids);
  void SetInputEnabled(bool enabled) override;

  int State() const { return state_; }
  bool MouseInside() const { return mouseInside_; }
  // The skin image the button shows now (after the locked and disabled substitutions); 0 when
  // the state is beyond the image list.
  int ShownImage() const;
  // The image drawn by the last redraw (0: none yet, or nothing to draw).
  int DrawnImage() const { return drawnImage_; }

 signals:
  void Click();
  // Button and shift codes: 1 left, 2 right, 4 middle; 1 Shift, 2 Ctrl, 4 Alt.
  void MouseDown(int button, int shift, float x, float y);
  void MouseIn();
  void MouseLeave();
  void Wheel(bool up);

 protected:
  void Redraw() override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void FitToFirstImage();
  void PointerEntered();

  std::vector<int> images_;
  int state_ = 0;
  int actionType_ = kTwoPosition;
  QString pngIndexStr_;
  bool mouseInside_ = false;
  int drawnImage_ = 0;
};

}  // namespace halvo
