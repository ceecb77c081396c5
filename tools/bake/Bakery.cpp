#include "tools/bake/Bakery.h"

#include <fmt/core.h>

#include "tools/bake/ContactSheet.h"
#include "tools/bake/Parallel.h"

namespace tarvo::bake {
namespace {

constexpr void (*kSteps[])(Bakery&) = {bakeFiles,   bakePictures, bakeGenerals, bakeSheets, bakeFonts,
                                       bakeEffects, bakeSounds,   bakeStrings,  bakeTables, bakeLayouts};

void paintIngredients(Bakery& bakery) {
    std::vector<std::function<void()>> steps;
    for (const auto& entry : bakery.ingredients) {
        const Picture& picture = entry.second;
        if (bakery.painter.hasPainted(picture)) continue;
        steps.emplace_back([&] { bakery.faults.guard([&] { bakery.painter.png(picture); }); });
    }
    runInParallel(steps);
}

}  // namespace

BakeResult bake(const BakeOptions& options) {
    try {
        Bakery bakery(options);
        for (const auto step : kSteps) bakery.faults.guard([&] { step(bakery); });
        paintIngredients(bakery);
        auto made = bakery.package.write();
        if (!options.contactSheet.empty())
            bakery.faults.guard([&] { writeContactSheet(bakery, options.package, options.contactSheet); });
        return {std::move(made), bakery.faults.lines()};
    } catch (const std::exception& fault) {
        return {{}, {fault.what()}};
    }
}

Bakery::Bakery(const BakeOptions& options)
    : sources(options.content),
      library(sources, faults),
      painter(options.cache),
      package(options.package, options.bakerVersion, faults),
      filmStrips(options.filmStrips) {}

void Bakery::forEach(std::string_view folder, std::string_view ending,
                     const std::function<void(const SourceFile&)>& step) {
    for (const auto& source : sources.in(folder, ending)) faults.guard([&] { step(source); });
}

void Bakery::addPicture(const std::string& path, Picture picture) {
    package.add(picture.place, {path}, picture.svg,
                [this, picture] { return std::vector{painter.png(picture)}; });
}

void Bakery::addFrame(const std::string& sheet, Picture picture) {
    const std::string name = picture.name + ".png";
    if (define("frame", name, picture.place)) frames[name] = {sheet, std::move(picture)};
}

std::string Bakery::useIngredients(const std::vector<Picture>& pictures) {
    std::string recipe;
    for (const auto& picture : pictures) {
        ingredients.try_emplace(picture.svg, picture);
        recipe += picture.name + picture.svg;
    }
    return recipe;
}

bool Bakery::define(const std::string& kind, const std::string& name, const Place& place) {
    const auto [known, added] = names.try_emplace({kind, name}, place);
    if (!added)
        faults.add(place,
                   fmt::format("{} \"{}\" is already defined at {}", kind, name, known->second.text()));
    return added;
}

void bakeFiles(Bakery& bakery) {
    bakery.forEach("files", "", [&](const SourceFile& source) {
        bakery.package.addFile({source.path}, packagePath(source.name), source.read());
    });
}

}  // namespace tarvo::bake
