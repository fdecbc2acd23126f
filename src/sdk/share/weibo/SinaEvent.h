// What the Weibo service raises. A failure's data is an object with a "code" and a "message".
#pragma once

#include "platform/base/Event.h"
#include "platform/data/Value.h"
#include "sdk/share/weibo/SinaLoginData.h"

namespace SinaEvent {

inline constexpr DataEventType<SinaLoginData> LOGIN_OK{"LOGIN_OK"};
inline constexpr EventType<> LOGIN_CANCEL{"LOGIN_CANCEL"};
inline constexpr EventType<> LOGIN_ERROR{"LOGIN_ERROR"};
inline constexpr DataEventType<Value> GET_INFO_OK{"GET_INFO_OK"};  // With the profile.
inline constexpr DataEventType<Value> GET_INFO_ERROR{"GET_INFO_ERROR"};
inline constexpr DataEventType<Value> WRITE_WEIBO_OK{"WRITE_WEIBO_OK"};  // With the post.
inline constexpr DataEventType<Value> WRITE_WEIBO_ERROR{"WRITE_WEIBO_ERROR"};

}  // namespace SinaEvent
