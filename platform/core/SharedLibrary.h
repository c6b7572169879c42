#pragma once

#include <QString>

// A shared library opened by soname the first time it is needed, so that the program does
// not map it (and all it depends on) at every start. Its functions are looked up by name.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* soname);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool isOpen() const { return m_handle != nullptr; }
    // The symbol, or nullptr (the reason goes to errorString()).
    void* symbol(const char* name);
    // Assigns the function of that name to a typed pointer; false when it is missing.
    template <typename Function>
    bool resolve(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(symbol(name));
        return function != nullptr;
    }
    // Why the library or one of its functions could not be had; empty while all went well.
    QString errorString() const { return m_error; }

private:
    void* m_handle = nullptr;
    QString m_error;
};

// Fills table.function with the library's function of the same name, so an entry of a
// function table and the symbol it is looked up by cannot differ.
#define LUMENSWAP_RESOLVE(library, table, function) (library).resolve((table).function, #function)
