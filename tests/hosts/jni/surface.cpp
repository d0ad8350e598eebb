// A desktop JVM has no GL surface to offer. This stands in for the one that an Android view would make.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <jni.h>

#include <initializer_list>

extern "C" {

// Loses the context, if there is one, and makes a new one current.
JNIEXPORT jboolean JNICALL Java_TestHost_newSurface(JNIEnv*, jclass, jint width, jint height) {
    static SDL_Window* window = nullptr;
    if (window) {
        SDL_GL_DeleteContext(SDL_GL_GetCurrentContext());
        SDL_DestroyWindow(window);
    } else {
        SDL_VideoInit("offscreen");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(bits, 8);
    window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    return window && SDL_GL_CreateContext(window);
}

JNIEXPORT jint JNICALL Java_TestHost_colourAt(JNIEnv*, jclass, jint x, jint y) {
    GLubyte pixel[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}
}
