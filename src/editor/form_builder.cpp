#include "editor/form_builder.h"

#include <QMetaProperty>

#include "editor/form_panel.h"

namespace halvo {

namespace {
constexpr const char* kLeftTwips = "LeftTwips";
constexpr const char* kTopTwips = "TopTwips";
}  // namespace

QWidget* FormWidgets::Get(const QString& key) const {
  const auto it = widgets_.find(key);
  return it == widgets_.end() ? nullptr : it->second.widget;
}

QWidget* FormWidgets::Get(const QString& name, int index) const {
  return Get(index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index));
}

const FormControl* FormWidgets::RowOf(const QWidget* widget) const {
  for (const auto& [key, entry] : widgets_) {
    if (entry.widget == widget) return entry.row;
  }
  return nullptr;
}

void FormWidgets::Insert(const FormControl& row, QWidget* widget) {
  widgets_[row.Key()] = {&row, widget};
}

bool ApplyDesignProperty(QObject* object, const QString& name, const QVariant& value,
                         QString* error) {
  const QByteArray latin = name.toLatin1();
  const int index = object->metaObject()->indexOfProperty(latin.constData());
  if (index < 0) {
    *error = QStringLiteral("%1 has no property %2")
                 .arg(QString::fromLatin1(object->metaObject()->className()), name);
    return false;
  }
  const QMetaProperty property = object->metaObject()->property(index);
  QVariant converted = value;
  if (!converted.convert(property.metaType()) || !property.write(object, converted)) {
    *error = QStringLiteral("%1 = \"%2\" does not fit the property's type %3")
                 .arg(name, value.toString(), QString::fromLatin1(property.typeName()));
    return false;
  }
  return true;
}

void PlaceTwips(QWidget* control, int leftTwips, int topTwips) {
  control->setProperty(kLeftTwips, leftTwips);
  control->setProperty(kTopTwips, topTwips);
  control->move(TwipsToPixels(leftTwips), TwipsToPixels(topTwips));
}

int LeftTwips(const QWidget* control) {
  const QVariant v = control->property(kLeftTwips);
  return v.isValid() ? v.toInt() : control->x() * kTwipsPerPixel;
}

int TopTwips(const QWidget* control) {
  const QVariant v = control->property(kTopTwips);
  return v.isValid() ? v.toInt() : control->y() * kTwipsPerPixel;
}

bool BuildForm(const FormTable& table, QWidget* client, const WidgetFactories& factories,
               FormWidgets* widgets, QString* error) {
  auto fail = [&](const FormControl& row, const QString& message) {
    *error = QStringLiteral("%1 (line %2): %3").arg(row.Key()).arg(row.line).arg(message);
    return false;
  };
  auto containerOf = [&](const FormControl& row) -> QWidget* {
    return row.container.isEmpty() ? client : widgets->Get(row.container);
  };
  // Containers may be listed after their children; build in passes until every row is placed.
  std::vector<const FormControl*> pending;
  for (const FormControl& row : table.controls) pending.push_back(&row);
  while (!pending.empty()) {
    std::vector<const FormControl*> next;
    for (const FormControl* row : pending) {
      QWidget* parent = containerOf(*row);
      if (parent == nullptr) {
        next.push_back(row);
        continue;
      }
      auto* panel = qobject_cast<FormPanel*>(parent);
      if (row->className == u"Frame") {
        if (panel == nullptr) return fail(*row, QStringLiteral("a frame needs a panel"));
        panel->AddFrame(*row);
        continue;
      }
      const auto factory = factories.find(row->className);
      if (factory == factories.end()) {
        return fail(*row, QStringLiteral("unknown class %1").arg(row->className));
      }
      QWidget* widget = factory->second(*row, parent);
      if (widget == nullptr) return fail(*row, QStringLiteral("could not be created"));
      widget->setObjectName(row->Key());
      for (const auto& [name, value] : row->properties) {
        QString message;
        if (!ApplyDesignProperty(widget, name, value, &message)) return fail(*row, message);
      }
      if (row->size) widget->resize(*row->size);
      if (row->posTwips) PlaceTwips(widget, row->posTwips->x(), row->posTwips->y());
      if (row->hidden) widget->hide();
      if (panel != nullptr) {
        panel->AddControl(widget, *row);
      } else if (!row->label.isEmpty() || row->rightOffset) {
        return fail(*row, QStringLiteral("labels and right anchors need a panel as container"));
      }
      widgets->Insert(*row, widget);
    }
    if (next.size() == pending.size()) {
      return fail(*next.front(), QStringLiteral("its container is never built"));
    }
    pending = std::move(next);
  }
  return true;
}

}  // namespace halvo
