#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace taptail {

// The readable name of a type without its namespaces: "taptail::StatsManager"
// becomes "StatsManager". Managers made on demand are named this way so they
// can be found by name in the scene.
class TypeName {
  public:
    TypeName() = delete;

    template <class T>
    static std::string Of() {
        return WithoutNamespace(Demangle(typeid(T).name()));
    }

    static std::string Demangle(const char* mangled) {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> readable(
            abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
        return (status == 0 && readable) ? std::string(readable.get()) : std::string(mangled);
    }

    // Drops the qualifiers before the last "::" that is not inside template
    // arguments, so "a::Pool<b::Kind>" becomes "Pool<b::Kind>".
    static std::string WithoutNamespace(const std::string& name) {
        const std::size_t templateStart = name.find('<');
        const std::size_t lastScope = name.rfind("::", templateStart);
        return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
    }
};

}  // namespace taptail
