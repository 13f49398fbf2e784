#include "editor/form_panel.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "controls/skin_palette.h"

namespace halvo {

FormPanel::FormPanel(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void FormPanel::SetStyle(const QString& style) {
  if (style_ == style) return;
  style_ = style;
  update();
}

void FormPanel::SetTitle(const QString& title) {
  if (title_ == title) return;
  title_ = title;
  update();
}

void FormPanel::SetFaceImage(const QString& path) {
  if (faceImagePath_ == path) return;
  faceImagePath_ = path;
  faceImage_ = path.isEmpty() ? QImage() : QImage(path);
  update();
}

QFont FormPanel::LabelFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(kLabelPixelSize);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

void FormPanel::AddControl(QWidget* control, const FormControl& row) {
  children_.push_back(
      {control, row.label, row.labelPlacement, row.labelAt, row.rightOffset, row.PosPixels().y()});
  if (row.rightOffset) control->move(width() - *row.rightOffset, children_.back().top);
}

void FormPanel::AddFrame(const FormControl& row) {
  const QPoint at = row.PosPixels();
  const QSize size = row.size.value_or(QSize());
  frames_.push_back({QRect(at, size), row.label});
  update();
}

void FormPanel::ApplyAnchors() {
  for (const Child& c : children_) {
    if (c.rightOffset) c.widget->move(width() - *c.rightOffset, c.widget->y());
  }
}

void FormPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ApplyAnchors();
}

const FormPanel::Child* FormPanel::Find(const QWidget* control) const {
  for (const Child& c : children_) {
    if (c.widget == control) return &c;
  }
  return nullptr;
}

QRect FormPanel::LabelRectOf(const Child& c) const {
  if (c.label.isEmpty()) return {};
  const QFontMetrics fm(LabelFont());
  const QSize text(fm.horizontalAdvance(c.label) + 1, fm.height());
  if (c.labelAt) return QRect(*c.labelAt, text);
  const QRect g = c.widget->geometry();
  switch (c.placement) {
    case LabelPlacement::Above:
      return QRect(QPoint(g.left(), g.top() - text.height()), text);
    case LabelPlacement::Below:
      return QRect(QPoint(g.left() + (g.width() - text.width()) / 2, g.bottom() + 1), text);
    case LabelPlacement::Left:
      return QRect(
          QPoint(g.left() - kLabelGap - text.width(), g.top() + (g.height() - text.height()) / 2),
          text);
    case LabelPlacement::Right:
      return QRect(QPoint(g.right() + 1 + kLabelGap, g.top() + (g.height() - text.height()) / 2),
                   text);
  }
  return {};
}

QRect FormPanel::LabelRect(const QWidget* control) const {
  const Child* c = Find(control);
  return c ? LabelRectOf(*c) : QRect();
}

QString FormPanel::LabelText(const QWidget* control) const {
  const Child* c = Find(control);
  return c ? c->label : QString();
}

void FormPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  if (!faceImage_.isNull()) {
    p.drawImage(r, faceImage_);
  } else if (style_ == u"client") {
    p.fillRect(r, QColor::fromRgb(skin::kWindow));
  } else {
    QLinearGradient face(0, 0, 0, height());
    const QColor base = QColor::fromRgb(skin::kPanel);
    face.setColorAt(0, style_ == u"strip" ? base.lighter(118) : base.lighter(106));
    face.setColorAt(1, style_ == u"strip" ? base : base.darker(104));
    p.fillRect(r, face);
    p.setPen(QColor::fromRgb(skin::kPanelEdgeLight));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor::fromRgb(skin::kPanelEdgeDark));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
  }
  const QFont font = LabelFont();
  p.setFont(font);
  const QFontMetrics fm(font);
  for (const Frame& f : frames_) {
    p.setPen(QColor::fromRgb(skin::kGroupFrame));
    const int titleY = f.rect.top() + fm.height() / 2;
    const QRect box(f.rect.left(), titleY, f.rect.width() - 1,
                    f.rect.height() - fm.height() / 2 - 1);
    p.drawRoundedRect(box, 4, 4);
    if (!f.title.isEmpty()) {
      const QRect title(f.rect.left() + 8, f.rect.top(), fm.horizontalAdvance(f.title) + 8,
                        fm.height());
      if (faceImage_.isNull()) {
        p.fillRect(title, QColor::fromRgb(skin::kPanel));
      } else {
        // The face picture again, so the title's band matches what lies around it.
        const QTransform toImage =
            QTransform::fromScale(static_cast<qreal>(faceImage_.width()) / std::max(1, width()),
                                  static_cast<qreal>(faceImage_.height()) / std::max(1, height()));
        p.drawImage(title, faceImage_, toImage.mapRect(title));
      }
      p.setPen(QColor::fromRgb(skin::kGroupTitle));
      p.drawText(title, Qt::AlignCenter, f.title);
    }
  }
  if (!title_.isEmpty()) {
    QFont bold = font;
    bold.setPixelSize(15);
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(QColor::fromRgb(skin::kAmber));
    p.drawText(QRect(10, 0, width() / 3, height()), Qt::AlignVCenter | Qt::AlignLeft, title_);
    p.setFont(font);
  }
  p.setPen(QColor::fromRgb(skin::kLabel));
  for (const Child& c : children_) {
    const QRect lr = LabelRectOf(c);
    if (lr.isEmpty() || !lr.intersects(r)) continue;
    p.drawText(lr, Qt::AlignLeft | Qt::AlignTop, c.label);
  }
}

}  // namespace halvo
