#pragma once

#include <QSettings>
#include <QString>
#include <memory>

namespace halvo {

// The editor's remembered choices: the user's own settings, or the ini file a test names.
std::unique_ptr<QSettings> OpenEditorSettings(const QString& file);

}  // namespace halvo
