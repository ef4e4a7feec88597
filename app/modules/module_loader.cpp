#include "app/modules/module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <utility>

namespace app {

QStringList ModuleLoader::programFolders() {
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.path(), QDir::cleanPath(program.filePath(QStringLiteral(TRIVANE_MODULE_DIR))),
            QString()};
}

ModuleLoader::ModuleLoader(const QString& fileName, const QStringList& folders) {
    for (const QString& folder : folders)
        m_places.append(folder.isEmpty() ? fileName : QDir(folder).filePath(fileName));
}

QFunctionPointer ModuleLoader::resolve(const char* entry) {
    if (!m_library.isLoaded()) {
        QString reason;
        bool reasonOfAFile = false;
        for (const QString& place : std::as_const(m_places)) {
            m_library.setFileName(place);
            if (m_library.load())
                break;
            // A module that is there and does not load (a library it needs is missing, the file
            // is broken) says more than the places where there is none.
            const bool there = QFileInfo::exists(place);
            if (reason.isEmpty() || (there && !reasonOfAFile)) {
                reason = m_library.errorString();
                reasonOfAFile = there;
            }
        }
        if (!m_library.isLoaded()) {
            m_error = reason;
            return nullptr;
        }
    }
    const QFunctionPointer found = m_library.resolve(entry);
    if (!found) {
        // Qt keeps no reason for a symbol it did not find.
        m_error = QCoreApplication::translate("ModuleLoader", "%1 has no entry %2.")
                      .arg(QDir::toNativeSeparators(m_library.fileName()), QLatin1String(entry));
    }
    return found;
}

void ModuleLoader::otherVersion() {
    m_error = QCoreApplication::translate("ModuleLoader", "%1 belongs to another version.")
                  .arg(QDir::toNativeSeparators(m_library.fileName()));
}

} // namespace app
