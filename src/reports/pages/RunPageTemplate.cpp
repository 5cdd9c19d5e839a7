#include "reports/pages/RunPageTemplate.h"

#include "script/lum/Lum.h"

#include <stdexcept>

void RunLumTemplate(const std::filesystem::path& lumFile, const std::filesystem::path& page,
                    const std::string& parameters) {
    CLum engine;
    const HResult result = engine.Start(lumFile, page, parameters);
    engine.Stop();
    if (result != hr::kOk)
        throw std::runtime_error(engine.ErrorInfo());
}
