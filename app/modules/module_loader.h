#pragma once

#include <QLibrary>
#include <QString>
#include <QStringList>

#include <memory>

namespace app {

/// The program's heavy and optional parts (SVG and printing, the sound output) live in modules of
/// their own, loaded when first needed, so that the libraries they link cost the start nothing and
/// may be missing. Every module offers one abstract interface the same way: the interface names
/// its `Version` and its C `Entry`, and the module defines that entry as
///
///     extern "C" Interface* entry(int version);
///
/// which makes a new object, owned by the caller, or nothing when the module was built for
/// another version of the interface. The object's code lives in the module, which therefore stays
/// loaded once loaded.
class ModuleLoader {
public:
    /// The module's file as the build names it ("libtrivane-sound.so"), looked for in `folders`
    /// in turn; an empty folder stands for where the dynamic loader looks.
    explicit ModuleLoader(const QString& fileName, const QStringList& folders = programFolders());

    /// Beside the program (the build), in the program's library folder (once installed), and
    /// where the dynamic loader looks. Worked out in the thread that asks, before any load.
    static QStringList programFolders();

    ~ModuleLoader() = default;
    ModuleLoader(const ModuleLoader&) = delete;
    ModuleLoader& operator=(const ModuleLoader&) = delete;

    /// Loads the module, at the first call, and makes its object; nothing when it cannot, and
    /// then `errorString` says why. Calls may come from any thread, one at a time.
    template <typename Interface> std::unique_ptr<Interface> make() {
        using Entry = Interface* (*)(int);
        const auto entry = reinterpret_cast<Entry>(resolve(Interface::Entry));
        if (!entry)
            return nullptr;
        std::unique_ptr<Interface> made(entry(Interface::Version));
        if (!made)
            otherVersion();
        return made;
    }

    /// Why the last `make` made nothing: the system's reason, with the file it concerns.
    QString errorString() const { return m_error; }

private:
    QFunctionPointer resolve(const char* entry);
    void otherVersion();

    QStringList m_places;
    QLibrary m_library;
    QString m_error;
};

} // namespace app
