#pragma once

// SkinnedControl: what the fader, the image button and the drop-down share. Each is bound to
// one parameter (Addr, turned from the form table's Tag by the window; EQindex, the curve point
// a fader shows; SpecialFeature, a per-control marker), sees the model only through a read-only
// ControlModelView, and is locked while the model hides its parameter from the operator.
// Windows walk their controls through this class: capture the backgrounds once the page is in
// place (BkGround_Init), and Refresh after the model changed.
//
// The picture lives in two buffers (SkinBuffers): the captured background with the control's
// static layer, and the working image that each redraw composes and paints.

#include <QString>
#include <QWidget>

#include "controls/skin_drawing.h"

class QImage;

namespace halvo {

class ControlModelView;

class SkinnedControl : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int Addr READ Addr WRITE SetAddr)
  // The binding tag of the window's form table ("EQ,0,3"); the window turns it into Addr.
  Q_PROPERTY(QString Tag READ Tag WRITE SetTag)
  Q_PROPERTY(QString EQindex READ EQindex WRITE SetEQindex)
  Q_PROPERTY(QString SpecialFeature READ SpecialFeature WRITE SetSpecialFeature)
  // The operator may use the control. Kept apart from QWidget's enabled: a control that the
  // window holds during its own send still draws and keeps its place in the focus chain.
  Q_PROPERTY(bool InputEnabled READ InputEnabled WRITE SetInputEnabled)

 public:
  explicit SkinnedControl(QWidget* parent = nullptr, const ControlModelView* model = nullptr);

  void SetModelView(const ControlModelView* model) { model_ = model; }
  const ControlModelView* ModelView() const { return model_; }

  int Addr() const { return addr_; }
  void SetAddr(int addr) { addr_ = addr; }
  QString Tag() const { return tag_; }
  void SetTag(const QString& tag) { tag_ = tag; }
  QString EQindex() const { return eqIndex_; }
  void SetEQindex(const QString& text) { eqIndex_ = text; }
  QString SpecialFeature() const { return specialFeature_; }
  void SetSpecialFeature(const QString& text) { specialFeature_ = text; }
  bool InputEnabled() const { return inputEnabled_; }
  virtual void SetInputEnabled(bool enabled) { inputEnabled_ = enabled; }

  // Recomputes the locked state from the model and redraws (after BkGround_Init).
  void Refresh();
  // Captures the parent's pixels under the control, draws the static layer onto them and
  // redraws. Windows call it once the page background is in place, and after moving a control.
  // A control that is not visible captures when it is next shown.
  void BkGround_Init(bool hideWhileCapturing = false);
  // A capture asked for while hidden, still to happen at the next show.
  bool CaptureWhenShown() const { return captureWhenShown_; }

  bool Locked() const { return locked_; }
  const SkinBuffers& Buffers() const { return buffers_; }

 protected:
  // The locked rule: the item that owns Addr is hidden from the operator.
  virtual bool ComputeLocked() const;
  // Draws what never changes onto the freshly captured background; nothing by default.
  virtual void DrawStaticLayer(QImage& background) const;
  // Composes the working image from the background and the current state.
  virtual void Redraw() = 0;
  // Takes input: enabled by the window and not locked by the model.
  virtual bool Interactive() const { return inputEnabled_ && !locked_; }
  bool AppClosing() const;

  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // A change of language redraws the control in full: its images may carry legends, and the
  // labels under it (part of the captured background) may have been retranslated.
  void changeEvent(QEvent* event) override;

  SkinBuffers buffers_;

 private:
  const ControlModelView* model_ = nullptr;
  int addr_ = -1;
  QString tag_;
  QString eqIndex_;
  QString specialFeature_;
  bool inputEnabled_ = true;
  bool locked_ = false;
  bool captureWhenShown_ = false;
};

}  // namespace halvo
