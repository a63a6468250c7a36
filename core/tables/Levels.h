#pragma once

#include <string>
#include <vector>

#include "core/state/BrickFeature.h"

namespace tumbra {

/// One kind of brick that a level's rows are drawn from, or one entry of a row being built.
struct Brick {
    /// Its copies in the level's brick set of 100.
    int Probability = 0;
    std::string TemplateVariableName;
    /// Its place in a colour's list of brick templates.
    int TemplateListIndex = 0;
    BrickTypeEnum BrickType = BrickTypeEnum::Empty;
    int BrickLength = 0;
    int ColorId = 0;
};

/// One start row as comma-separated tokens: "0" for an empty cell, else a width and perhaps a brick type.
struct BrickLine {
    std::string IndexValues;
};

struct TargetItem {
    int ColorId = 0;
    int TargetScore = 0;
    /// Counted during play.
    int CurrentScore = 0;
};

struct ColorItem {
    int ColorId = 0;
    /// Its entries in the level's colour table.
    int Probability = 0;
};

struct LevelItem {
    std::vector<Brick> BrickList;
    int LevelNo = 0;
    int TutorialLevel = 0;
    int TargetMoveCount = 0;
    int TargetLevelUpScore = 0;
    std::vector<TargetItem> TargetList;
    std::vector<ColorItem> ColorList;
    /// The start rows; the last is row 0.
    std::vector<BrickLine> BrickSetup;
    /// The score at which the level began. The game fills it in.
    int PreviousLevelUpScore = 0;
};

/// The level table.
struct Levels {
    std::vector<LevelItem> LevelListItem;
};

struct TargetBundle {
    std::string targetType;
    int targetCount = 0;
};

struct ChTargetItem {
    std::vector<tumbra::TargetBundle> TargetBundle;
};

struct ChCharacteristic {
    std::string targetType;
    int Probability = 0;
};

struct ChLevelItem {
    std::vector<Brick> BrickList;
    tumbra::ChTargetItem ChTargetItem;
    int LevelNo = 0;
    int TargetMoveCount = 0;
    std::vector<ColorItem> ColorList;
    std::vector<BrickLine> BrickSetup;
    std::vector<ChCharacteristic> ChCharacteristicList;
};

/// The challenge table.
struct ChLevels {
    std::vector<ChLevelItem> LevelListItem;
};

}  // namespace tumbra
