// A debug library that appends each call, as a line, to the file "calls.txt" beside itself. Built
// with FEW_ENTRY_POINTS it exports only one of them.

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// dladdr looks up the address of format itself, so format must be a string literal of this
// library; the library then finds its own file whoever loaded it. Record("Command %d", 3) adds the
// line "Command 3".
template <typename... Values>
void Record(const char* format, Values... values) {
    Dl_info self{};
    dladdr(format, &self);
    const std::string library = self.dli_fname;
    // Cuts the path at its last slash: "/tmp/a/lib.so" gives "/tmp/a/calls.txt".
    const std::string path = library.substr(0, library.rfind('/')) + "/calls.txt";
    // Opening to append and closing again for one line hands it to the system before the call
    // returns, so the lines can be read while the library is still loaded. If the file can't be
    // opened, the line is dropped.
    if (std::FILE* const file = std::fopen(path.c_str(), "a")) {
        // The newline goes in as the last argument, for the added %c, so fprintf gets a value
        // after its format even when values is empty, as for "Release".
        std::fprintf(file, (format + std::string("%c")).c_str(), values..., '\n');
        std::fclose(file);
    }
}

}  // namespace

extern "C" {

void QVDOnLayOverlap() {
    Record("Overlap");
}

#ifndef FEW_ENTRY_POINTS

void QVDInitialize(void* window) {
    // An address differs from run to run, so the line tells just whether there was a window.
    Record("Initialize %s", window ? "attached" : "alone");
}
void QVDRelease() {
    Record("Release");
}
void QVDOnSnrCmdChange(int position) {
    Record("Command %d", position);
}
void QVDOnSnrFileChange(const char* name) {
    Record("File %s", name);
}
void QVDOnUpdateValue(int index, int value) {
    Record("Value %d %d", index, value);
}

void QVDOnUpdateLayImage(int page, int layer, const char* name, int width, int height,
                         const uint32_t* pixels) {
    // Of the pixels just the first is written, as eight hex digits; a null pointer gives 00000000.
    Record("Image %d %d '%s' %d %d %08X", page, layer, name, width, height, pixels ? *pixels : 0);
}

void QVDOnUpdateLayDrawPos(int page, int layer, int x, int y, int z) {
    Record("Pos %d %d %d %d %d", page, layer, x, y, z);
}
void QVDOnUpdateLayDrawSize(int page, int layer, int width, int height) {
    Record("Size %d %d %d %d", page, layer, width, height);
}
void QVDOnUpdateLayColor(int page, int layer, uint32_t colour) {
    Record("Color %d %d %08X", page, layer, colour);
}
void QVDOnUpdateLayBlend(int page, int layer, int on) {
    Record("Blend %d %d %d", page, layer, on);
}
void QVDOnUpdateLayAnti(int page, int layer, int on) {
    Record("Anti %d %d %d", page, layer, on);
}
void QVDOnUpdateLayActListNo(int page, int layer, int action) {
    Record("Action %d %d %d", page, layer, action);
}
void QVDOnUpdateLayCamera(int page, int layer, int on) {
    Record("Camera %d %d %d", page, layer, on);
}
void QVDOnUpdateLayCamBill(int page, int layer, int on) {
    Record("Billboard %d %d %d", page, layer, on);
}
void QVDOnUpdateLayCamXYRate(int page, int layer, float rate) {
    // %g drops trailing zeros: a rate of 0.5 is written as 0.5 and 1.0 as 1.
    Record("XYRate %d %d %g", page, layer, rate);
}
void QVDOnUpdateLayCamWRate(int page, int layer, float rate) {
    Record("WRate %d %d %g", page, layer, rate);
}

#endif
}
