/*
 * Tries the candidate paths in order and keeps the first module whose entry point resolves and
 * whose version matches; later calls return that same pointer without searching.
 */
#include "app/export_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

namespace {

using Entry = const ExportModule* (*)();

// Beside the program in the build, in the program's library folder once installed, and where the
// dynamic loader looks.
QStringList candidates() {
    const QString name = QStringLiteral(TRIVANE_EXPORT_MODULE_FILE);
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(name),
            QDir::cleanPath(program.filePath(QStringLiteral(TRIVANE_EXPORT_MODULE_DIR) +
                                             QLatin1Char('/') + name)),
            name};
}

} // namespace

const ExportModule* exportModule(QString* error) {
    // Set only on success, so after a failure the next call searches again.
    static const ExportModule* loaded = nullptr;
    if (loaded)
        return loaded;
    QString reason;
    for (const QString& file : candidates()) {
        // QLibrary's destructor does not unload the library, so the module's function pointers
        // outlive this object.
        QLibrary library(file);
        const auto entry = reinterpret_cast<Entry>(library.resolve(TRIVANE_EXPORT_MODULE_ENTRY));
        if (!entry) {
            // Only the first load error is kept, while a version mismatch below overwrites it: if
            // the first file is missing and the second mismatched, the mismatch is reported.
            if (reason.isEmpty())
                reason = library.errorString();
            continue;
        }
        const ExportModule* module = entry();
        if (module && module->version == ExportModule::Version) {
            loaded = module;
            return loaded;
        }
        reason = QCoreApplication::translate("ExportModule", "%1 belongs to another version.")
                     .arg(QDir::toNativeSeparators(file));
    }
    if (error)
        *error = reason;
    return nullptr;
}
