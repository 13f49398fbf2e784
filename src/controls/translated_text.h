#pragma once

// Captions of plain Qt widgets (labels, buttons, group boxes) that a window sets once and says
// again in the language shown after every switch:
//
//   SetTranslatedText(label, "halvo::frmProgramManager", QT_TR_NOOP("Password:"));
//   ...on QEvent::LanguageChange:  RetranslateTexts(window);

#include <QAbstractButton>
#include <QByteArray>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace halvo {

inline constexpr const char* kTranslatedSource = "translatedSource";
inline constexpr const char* kTranslatedContext = "translatedContext";

inline void ApplyTranslatedText(QWidget* widget) {
  const QByteArray source = widget->property(kTranslatedSource).toByteArray();
  if (source.isEmpty()) return;
  const QByteArray context = widget->property(kTranslatedContext).toByteArray();
  const QString text = QCoreApplication::translate(context.constData(), source.constData());
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(text);
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    group->setTitle(text);
  }
}

template <class W>
W* SetTranslatedText(W* widget, const char* context, const char* source) {
  widget->setProperty(kTranslatedSource, QByteArray(source));
  widget->setProperty(kTranslatedContext, QByteArray(context));
  ApplyTranslatedText(widget);
  return widget;
}

inline void RetranslateTexts(QWidget* root) {
  for (QWidget* widget : root->findChildren<QWidget*>()) ApplyTranslatedText(widget);
}

}  // namespace halvo
