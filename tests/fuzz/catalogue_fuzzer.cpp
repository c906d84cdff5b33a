// The input is the content catalogue. All of its labels are downloaded, from a host whose every file reads "hello".

#include "fuzz/harness.hpp"
#include "platform/content_delivery.hpp"
#include "platform/desktop/content_catalogue.hpp"

void Fuzz(const std::string& input) {
    const auto catalogue = platform::ContentCatalogue::Parse(input);
    if (!catalogue) return;

    const platform::TemporaryFolder outside;
    dev::GameDriver game({.dataFolder = outside.Path() / "data"});
    const std::string catalogueUrl = game.options.settings.contentCatalogueUrl = cannedHost + "/catalogue";
    game.Open();
    ServeCanned([&](const std::string& url) { return url == catalogueUrl ? input : "hello"; });

    const auto finish = [&](const platform::Task<>& task) {
        if (!game.WaitUntil([&] { return task.IsDone(); }, 600)) Fail("a download never ends");
        return task.Succeeded();
    };
    finish(platform::Delivery().Initialize());
    for (const auto& [label, files] : catalogue->labels)
        if (finish(platform::Delivery().Download(label)) && platform::Delivery().GetDownloadSize(label).Result() != 0)
            Fail("a label that has been downloaded is still missing");

    for (const std::string& fault : game.faults)
        if (!fault.starts_with("Cannot write")) Fail(fault);  // a path may be too long, or lead through a file
    for (const auto& entry : std::filesystem::recursive_directory_iterator(outside.Path())) {
        const std::string name = entry.path().lexically_relative(game.DataFolder());
        if (entry.is_regular_file() && name != "device.id" && !name.starts_with("downloads/"))
            Fail(name + " was written outside the cache");
    }
}
