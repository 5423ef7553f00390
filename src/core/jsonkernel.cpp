/*
 * Chooses once which build of the JSON readers serves the process, then forwards settings
 * documents to it through its function pointers. The kernel list is expanded twice: first to
 * declare each kernel object, then to fill the table that is searched by name.
 */
#include "core/jsonkernel.h"

#include <array>
#include <cstring>

#include <simdjson.h>

#include "core/documentreader.h"

namespace sw {

// Each built kernel's readers, in the namespace its build gives them.
#define SW_KERNEL(ns)               \
    namespace ns {                  \
    extern const JsonKernel kernel; \
    }
SW_JSON_KERNELS
#undef SW_KERNEL

namespace {

#define SW_KERNEL(ns) &ns::kernel,
constexpr std::array kKernels{SW_JSON_KERNELS};
#undef SW_KERNEL

}  // namespace

std::span<const JsonKernel* const> jsonKernels() {
    return kKernels;
}

const JsonKernel& jsonKernel() {
    // The static keeps the search to the first call; concurrent first callers wait for its result.
    static const JsonKernel& chosen = [&]() -> const JsonKernel& {
        const std::string active = simdjson::get_active_implementation()->name();
        for (const JsonKernel* kernel : kKernels)
            if (active == kernel->name) return *kernel;
        // Relies on the list ending with the portable kernel.
        return *kKernels.back();
    }();
    return chosen;
}

std::optional<SettingsDocument> readSettingsDocument(std::string text) {
    return jsonKernel().readDocument(std::move(text));
}

std::optional<SettingsDocument> readSettingsDocument(DocumentReader reader, std::string text) {
    return jsonKernel().readDocumentBy(reader, std::move(text));
}

}  // namespace sw
