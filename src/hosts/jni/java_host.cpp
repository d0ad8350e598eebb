/*
 * A request becomes a JNI call by way of its arguments: they give both the signature by which the
 * static method is found and the values it is called with. `invoke` wraps this in a frame of local
 * references, and turns an exception into a line in the log, so that none is left pending for the
 * caller.
 */
#include "hosts/jni/java_host.h"

namespace salon {
namespace {

constexpr const char* STRING = "Ljava/lang/String;";

// A failure leaves its exception pending.
std::string call_static(JNIEnv* env, const char* service, const char* name, Host::Arguments arguments, bool answers) {
    // A text and a number, with an answer wanted, make `(Ljava/lang/String;I)Ljava/lang/String;`.
    // The Java method must have exactly these types to be found.
    std::string signature = "(";
    std::vector<jvalue> values;
    for (const Host::Argument& argument : arguments) {
        const auto* text = std::get_if<std::string>(&argument);
        signature += text ? STRING : "I";
        values.push_back(text ? jvalue{.l = env->NewStringUTF(text->c_str())} : jvalue{.i = std::get<int>(argument)});
        // With an exception pending, JNI allows little more than clearing it and freeing
        // references, so nothing further is built.
        if (env->ExceptionCheck()) return {};
    }
    signature.append(")").append(answers ? STRING : "V");

    jclass type = env->FindClass(service);
    jmethodID method = type ? env->GetStaticMethodID(type, name, signature.c_str()) : nullptr;
    if (!method) return {};
    if (!answers) {
        env->CallStaticVoidMethodA(type, method, values.data());
        return {};
    }
    jobject answer = env->CallStaticObjectMethodA(type, method, values.data());
    return env->ExceptionCheck() ? "" : from_java(env, static_cast<jstring>(answer));
}

}  // namespace

std::string from_java(JNIEnv* env, jstring text) {
    const char* letters = text ? env->GetStringUTFChars(text, nullptr) : nullptr;
    if (!letters) return {};
    std::string copy = letters;
    env->ReleaseStringUTFChars(text, letters);
    return copy;
}

std::string JavaHost::invoke(const std::string& service, const std::string& method, Arguments arguments, bool answers) {
    JNIEnv* env = nullptr;
    // Fails on a thread that isn't attached to the Java machine; the request is then dropped and
    // the answer is empty.
    if (machine_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return {};
    std::string answer;
    // Popping the frame frees the class, the arguments and the answer, however the call went.
    if (env->PushLocalFrame(static_cast<jint>(arguments.size()) + 2) == JNI_OK) {
        answer = call_static(env, service.c_str(), method.c_str(), arguments, answers);
        env->PopLocalFrame(nullptr);
    }
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        log_error("The host couldn't run " + service + "." + method);
    }
    return answer;
}

}  // namespace salon
