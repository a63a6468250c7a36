/*
 * Checks the shipped scenes, templates and pictures by loading them through the real engine code.
 * Problems gathers one message per fault and Named supplies the files, so a test can run over the
 * whole resource tree or over a small probe folder. Files are read in a first pass and built in a
 * second, because whether a template may be built alone depends on the use attributes of all the
 * others.
 */
#include <map>
#include <set>

#include <pugixml.hpp>

#include "engine/data/TemplateLibrary.h"
#include "engine/data/TreeBuilder.h"
#include "engine/render/Picture.h"
#include "tests/support/EngineTest.h"

namespace tumbra {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class ResourcesTest : public EngineTest {
protected:
    /// The files of a kind in and below a folder, by their paths without the extension.
    std::vector<std::string> Named(std::string_view folder, std::string_view extension) {
        std::vector<std::string> names;
        for (const std::string& path : host.resources.List(folder)) {
            // The extension is cut off because Get takes template names without it, as do the use
            // attributes: "Probe/Part.xml" becomes "Probe/Part".
            if (path.ends_with(extension)) names.push_back(path.substr(0, path.size() - extension.size()));
        }
        return names;
    }

    /// Builds every scene and template asleep: all names are resolved, and no component runs.
    std::vector<std::string> Problems(std::string_view folder) {
        std::vector<std::string> problems;
        std::map<std::string, std::string> rootElements;
        std::set<std::string> used;
        for (const std::string& name : Named(folder, ".xml")) {
            pugi::xml_document file;
            const auto parsed = file.load_string(host.resources.Read(name + ".xml")->c_str());
            // A parse error is recorded and the loop goes on, so one broken file doesn't hide the
            // problems of the rest.
            if (!parsed) problems.push_back(name + ": " + parsed.description());
            rootElements[name] = file.document_element().name();
            for (const pugi::xpath_node& use : file.select_nodes("//@use")) {
                used.insert(use.attribute().value());
            }
        }
        for (const auto& [name, rootElement] : rootElements) {
            if (rootElement != "Scene" && rootElement != "Object") continue;
            try {
                // Get comes before the check for users, so a used template that can't be loaded is
                // still reported under its own name.
                const ObjectNode& node = Single<TemplateLibrary>().Get(name);
                // A template that others use may refer to what they hold, so it is built inside them.
                if (used.contains(name)) continue;
                // A scene's root is just a container, so its children are built; an Object root is
                // itself the thing to build, passed as a span of one.
                TreeBuilder::Build(rootElement == "Scene" ? std::span(node.children) : std::span(&node, 1));
            } catch (const DataError& error) {
                problems.push_back(name + ": " + error.what());
            }
        }
        return problems;
    }
};

TEST_F(ResourcesTest, EveryNameInEverySceneAndTemplateResolves) {
    // Guards against an empty listing, with which the loop below would pass without checking
    // anything.
    ASSERT_THAT(Named("", ".xml"), ::testing::Contains("Scenes/LevelLoader"));
    for (const std::string& problem : Problems("")) {
        ADD_FAILURE() << problem;
    }
}

TEST_F(ResourcesTest, AUsedTemplateIsCheckedInsideItsUser) {
    AddResource("Probe/Part.xml", R"(<Object><Button face="imgFace"/></Object>)");
    AddResource("Probe/Whole.xml", R"(<Object><Object name="imgFace"/><Object use="Probe/Part"/></Object>)");
    EXPECT_THAT(Problems("Probe"), IsEmpty());

    // The inner part is inactive, yet its face must still resolve. The error is expected under the
    // user's name, and Part itself adds no second entry.
    AddResource("Probe/Faceless.xml", R"(<Object><Object use="Probe/Part" active="false"/></Object>)");
    EXPECT_THAT(Problems("Probe"), ElementsAre(AllOf(HasSubstr("Faceless"), HasSubstr("imgFace"))));
}

TEST_F(ResourcesTest, EveryPictureLoadsAndShowsSomething) {
    constexpr int kSide = 48;
    for (const std::string& name : Named("Art", ".svg")) {
        // The size of the literal "Art" is 4 with its terminating zero, which also drops the
        // slash: "Art/A/B" becomes "A/B".
        EXPECT_NO_THROW(Picture::Load(name.substr(std::size("Art")))) << name;
        const auto bitmap = host.renderer.RasterizeSvg(*host.resources.Read(name + ".svg"), kSide, kSide);
        // One pixel with a nonzero alpha is enough; a picture that draws nothing at this size
        // fails.
        EXPECT_TRUE(bitmap && std::ranges::any_of(bitmap->pixels, &platform::Rgba::a)) << name;
    }
}

}  // namespace
}  // namespace tumbra
