// The names of the shader properties and keywords the game's materials use, in one place. They are
// the keys of `engine::Material`'s values and keywords, so they cost nothing to look up again.
#pragma once

namespace game::RenderConst {

inline constexpr const char* BlendMask = "_BlendMask";
inline constexpr const char* HeightMap = "_HeightMap";
inline constexpr const char* MaskTm = "_MaskTM";
inline constexpr const char* DepthMap = "_DepthMap";
inline constexpr const char* DepthMapTm = "_DepthMapTM";
inline constexpr const char* DarkColorHi = "_DarkColorHi";
inline constexpr const char* DarkColorLo = "_DarkColorLo";
inline constexpr const char* DarkColorParams = "_DarkColorParams";
inline constexpr const char* InfectedTintColor = "_InfectedTintColor";
inline constexpr const char* InfectedDodgeColor = "_InfectedDodgeColor";
inline constexpr const char* InfectedBuildingTintColor = "_InfectedBuildingTintColor";
inline constexpr const char* InfectedColorParams = "_InfectedColorParams";
inline constexpr const char* LambertAmbient = "_LambertAmbient";
inline constexpr const char* Color = "_Color";
inline constexpr const char* AnimationParams = "_AnimationParams";
inline constexpr const char* Opacity = "_Opacity";
inline constexpr const char* Density = "_Density";
inline constexpr const char* PosScale = "_PosScale";
inline constexpr const char* MoveSpeed = "_MoveSpeed";

// Keywords.
inline constexpr const char* VL_FOG_DARK = "_VL_FOG_DARK";
inline constexpr const char* VL_FOG_FADING = "_VL_FOG_FADING";

} // namespace game::RenderConst
