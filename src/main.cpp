/*
 * Builds the platform and the application, launches the first scene and runs the window until it
 * closes.
 */
#include "engine/app/app.h"
#include "engine/host/host.h"
#include "platform/platform.h"
#include "scene/launch.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <random>

int main() {
    try {
        // Declared before the application, so it is destroyed after it.
        platform::Platform phone({.directory = platform::userDataDirectory(), .attached = true});
        for (const platform::Notice& notice : phone.notices) {
            std::cerr << "Vantrell: a damaged save file was set aside as " << notice.file.string() << '\n';
        }
        engine::App application;
        application.random = engine::Random(std::random_device{}());
        scene::launch(application, phone);
        return engine::runInWindow(application, "Vantrell", "icons/app");
    } catch (const std::exception& error) {
        // An exception from start-up or from the running window ends here, with a message and a
        // failing exit code.
        engine::refuseToStart("Vantrell", error.what());
        return EXIT_FAILURE;
    }
}
