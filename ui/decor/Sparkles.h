#pragma once

#include <vector>

#include "engine/data/Template.h"
#include "engine/scene/Component.h"

namespace tumbra {

class Image;

/// Makes copies of a sparkle, one after each pause, for as long as its object is active. A sparkle's template
/// ends by itself.
class Sparkler : public Component {
public:
    static void Describe(Describer& type);

    Template sparklePrefab;

private:
    virtual float NextPause() const = 0;
    virtual void Sparkle() = 0;

    void OnUpdate() override;

    bool canSpawn = true;
};

/// A glint on one of the images at or below its object.
class StarSparkle : public Sparkler {
private:
    void OnStart() override;
    float NextPause() const override;
    void Sparkle() override;

    std::vector<Handle<Image>> childImages;
};

/// The glints of a bonus brick, in the opposite of its colour. The wider the brick, the more of them.
class SparkleSpawner : public Sparkler {
public:
    Color BlockColor;
    float BrickWidth = 1;

private:
    float NextPause() const override;
    void Sparkle() override;
    void PlaceGlint();
};

/// Leaves a trail behind a moving object that has no parent.
class SparkleTrailSpawner : public Sparkler {
private:
    float NextPause() const override;
    void Sparkle() override;
};

/// Tints the particles at and below its object, so that one effect serves in many colours.
class Colorizer : public Component {
public:
    static void Describe(Describer& type);

    /// Each keeps its own alpha; sprites and images are left alone.
    static void ChangeColor(const Object& effect, Color color);

    Color TintColor;

private:
    void OnUpdate() override;

    Color oldColor{0, 0, 0, 0};
};

}  // namespace tumbra
