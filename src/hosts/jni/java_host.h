#pragma once

#include "shell/engine_words.h"

#include <jni.h>

namespace salon {

// Empty for null.
std::string from_java(JNIEnv* env, jstring text);

// A service is a Java class, and a request one of its static methods. One that is missing or that
// throws is logged and skipped.
class JavaHost : public Host {
public:
    explicit JavaHost(JavaVM* machine) : machine_(machine) {}

    void call(std::string_view service, std::string_view method, Arguments arguments) override {
        invoke(std::string(service), std::string(method), arguments, false);
    }
    std::string ask(std::string_view service, std::string_view method, Arguments arguments) override {
        return invoke(std::string(service), std::string(method), arguments, true);
    }

private:
    std::string invoke(const std::string& service, const std::string& method, Arguments arguments, bool answers);

    JavaVM* machine_;
};

}  // namespace salon
