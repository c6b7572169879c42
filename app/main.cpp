#include "platform/launch/Application.h"

int main(int argc, char** argv) {
    return applicationMain(argc, argv);
}
