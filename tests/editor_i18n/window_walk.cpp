#include "window_walk.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTextDocument>

#include "controls/progress_bar.h"
#include "editor/form_panel.h"
#include "editor/link_status_line.h"

namespace halvo::test {
namespace {

QString Path(const QWidget* w) {
  QString path = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                           : w->objectName();
  if (const QWidget* p = w->parentWidget(); p != nullptr && !w->isWindow()) {
    return Path(p) + u'/' + path;
  }
  return path;
}

bool Shown(const QWidget* w) { return w->isVisible() || w->isWindow(); }

QString Plain(const QString& text) {
  QString plain = text;
  return plain.remove(u'&');
}

void MenuTexts(const QMenu* menu, const QString& where, std::vector<ShownText>& out) {
  for (const QAction* a : menu->actions()) {
    if (a->isSeparator() || !a->isVisible()) continue;
    out.push_back({where + u'>' + a->objectName(), a->text()});
    if (a->menu() != nullptr) MenuTexts(a->menu(), where + u'>' + a->objectName(), out);
  }
}

// The width a text's ink needs: the bounding rectangle, which is wider than the advance where
// a glyph overhangs (italic, some CJK faces).
int InkWidth(const QFontMetrics& fm, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(u'\n')) {
    widest = std::max(widest, fm.boundingRect(line).width());
  }
  return widest;
}

}  // namespace

std::vector<ShownText> TextsOf(QWidget* window) {
  std::vector<ShownText> out;
  if (!window->windowTitle().isEmpty()) {
    out.push_back({Path(window) + QStringLiteral("#title"), window->windowTitle()});
  }
  if (auto* main = qobject_cast<QMainWindow*>(window)) {
    for (const QAction* a : main->menuBar()->actions()) {
      out.push_back({QStringLiteral("menu>") + a->objectName(), a->text()});
      if (a->menu() != nullptr)
        MenuTexts(a->menu(), QStringLiteral("menu>") + a->objectName(), out);
    }
  }
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* w : widgets) {
    if (!Shown(w) || (w != window && w->window() != window)) continue;
    const QString where = Path(w);
    if (!w->toolTip().isEmpty()) out.push_back({where + QStringLiteral("#tip"), w->toolTip()});
    if (auto* label = qobject_cast<QLabel*>(w)) {
      out.push_back({where, label->text()});
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      // A dialog's standard buttons (Cancel, OK) are Qt's own, translated by Qt's catalogues.
      auto* box = qobject_cast<QDialogButtonBox*>(w->parentWidget());
      if (box == nullptr || box->standardButton(button) == QDialogButtonBox::NoButton) {
        out.push_back({where, button->text()});
      }
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      out.push_back({where, group->title()});
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      if (edit->echoMode() == QLineEdit::Normal) out.push_back({where, edit->text()});
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      for (int i = 0; i < combo->count(); ++i) out.push_back({where, combo->itemText(i)});
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
      for (int i = 0; i < list->count(); ++i) out.push_back({where, list->item(i)->text()});
    } else if (auto* status = qobject_cast<LinkStatusLine*>(w)) {
      out.push_back({where, status->Text()});
      out.push_back({where + QStringLiteral("#tip"), status->ToolTipText()});
    } else if (auto* progress = qobject_cast<CProgressBar*>(w)) {
      out.push_back({where, progress->Text()});
    } else if (auto* panel = qobject_cast<FormPanel*>(w)) {
      for (QWidget* control : panel->Controls()) {
        if (control->isVisible())
          out.push_back({Path(control) + QStringLiteral("#label"), panel->LabelText(control)});
      }
    }
  }
  out.erase(
      std::remove_if(out.begin(), out.end(), [](const ShownText& t) { return t.text.isEmpty(); }),
      out.end());
  return out;
}

std::vector<Cramped> CrampedTexts(QWidget* window) {
  std::vector<Cramped> cramped;
  auto tooWide = [&cramped](const QWidget* w, const QString& text, int room) {
    const int need = InkWidth(QFontMetrics(w->font()), Plain(text));
    if (need > room) {
      cramped.push_back(
          {Path(w) + QStringLiteral(" too narrow"), QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                                                        .arg(Path(w), text)
                                                        .arg(need)
                                                        .arg(room)});
    }
  };
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    if (!w->isVisible() || w->window() != window) continue;
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (!label->wordWrap() && !label->text().isEmpty() && label->textFormat() != Qt::RichText) {
        tooWide(label, label->text(), label->contentsRect().width());
      }
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      if (button->text().isEmpty()) continue;
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      QStyle::SubElement contents = QStyle::SE_PushButtonContents;
      if (qobject_cast<QCheckBox*>(button) != nullptr) contents = QStyle::SE_CheckBoxContents;
      if (qobject_cast<QRadioButton*>(button) != nullptr) contents = QStyle::SE_RadioButtonContents;
      tooWide(button, button->text(),
              button->style()->subElementRect(contents, &option, button).width());
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      // The title sits on the frame, inset on both sides.
      if (!group->title().isEmpty()) tooWide(group, group->title(), group->width() - 16);
    } else if (auto* panel = qobject_cast<FormPanel*>(w)) {
      std::vector<std::pair<QWidget*, QRect>> inks;
      for (QWidget* control : panel->Controls()) {
        const QString text = panel->ShownLabelText(control);
        if (!control->isVisible() || text.isEmpty()) continue;
        const QRect at = panel->LabelRect(control);
        // The ink as drawn: left and top aligned in the label's rectangle.
        const QRect ink = QFontMetrics(panel->LabelFontOf(control))
                              .boundingRect(at, Qt::AlignLeft | Qt::AlignTop, text);
        if (!panel->rect().contains(ink)) {
          cramped.push_back(
              {Path(control) + QStringLiteral(" leaves"),
               QStringLiteral("%1: label \"%2\" leaves its panel").arg(Path(control), text)});
        }
        inks.emplace_back(control, ink);
      }
      // A label that touches a neighbour runs into it as much as one that overlaps it.
      for (const auto& [control, ink] : inks) {
        const QRect room = FormPanel::LabelRoom(ink);
        for (QWidget* other : panel->Controls()) {
          if (other == control || !other->isVisible()) continue;
          if (room.intersects(other->geometry())) {
            cramped.push_back({Path(control) + QStringLiteral(" into ") + Path(other),
                               QStringLiteral("%1: label \"%2\" runs into %3")
                                   .arg(Path(control), panel->LabelText(control), Path(other))});
          }
        }
        for (const auto& [other, otherInk] : inks) {
          if (other != control && room.intersects(otherInk) && Path(control) < Path(other)) {
            cramped.push_back({Path(control) + QStringLiteral(" over ") + Path(other),
                               QStringLiteral("%1: label \"%2\" overlaps the label of %3")
                                   .arg(Path(control), panel->LabelText(control), Path(other))});
          }
        }
      }
    }
  }
  return cramped;
}

}  // namespace halvo::test
