// Refusing a call. Whatever the call has changed so far is rolled back.
#pragma once

namespace tarvo::server {

// The player reads the text "error_<code>". docs/server.md lists each area's range of codes.
struct ErrorCode {
    int code;
};

inline constexpr ErrorCode kBadArgument{10001};
inline constexpr ErrorCode kUnknownId{10002};
inline constexpr ErrorCode kNoSuchPlayer{10003};
inline constexpr ErrorCode kNoSuchGeneral{10004};
inline constexpr ErrorCode kNoSuchItem{10005};
inline constexpr ErrorCode kAlreadyClaimed{10006};
inline constexpr ErrorCode kNotYetEarned{10007};
inline constexpr ErrorCode kNoTriesLeft{10008};
inline constexpr ErrorCode kNoRoomForGenerals{10010};
inline constexpr ErrorCode kBagIsFull{10011};
inline constexpr ErrorCode kRewardBoxIsFull{10012};
inline constexpr ErrorCode kNotEnoughCoin{11001};
inline constexpr ErrorCode kNotEnoughGold{11002};
inline constexpr ErrorCode kNotEnoughSoul{11003};
inline constexpr ErrorCode kNotEnoughFriendship{11004};
inline constexpr ErrorCode kNotEnoughItems{11007};

// Thrown to answer "result" 0 with the code.
struct Refusal {
    ErrorCode error;
};

// Thrown to answer "result" 1 with "use_item": too little stamina, or too few challenge points.
struct Shortage {
    bool ownsRecoveryItem;
};

[[noreturn]] inline void refuse(ErrorCode error) {
    throw Refusal{error};
}

inline void require(bool condition, ErrorCode otherwise) {
    if (!condition) refuse(otherwise);
}

}  // namespace tarvo::server
