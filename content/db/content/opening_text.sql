-- The prologue: a page's caption has the page's name for its key.
INSERT INTO UIText_Kr (ID, Text) VALUES
  ('PrologueTitle', '사라진 고양이들'),
  ('Prologue1', '우나의 할머니 댁은' || char(10) || '언제나 고양이들로 북적였어요.'),
  ('Prologue2', '그런데 어느 밤, 심심한 꼬마 악마가' || char(10) || '고양이들을 퍼즐 속에 숨겨 버렸어요!'),
  ('Prologue3', '“고양이를 되찾고 싶으면' || char(10) || '내 퍼즐을 풀어 보시지!”'),
  ('Prologue4', '“할머니, 제가 모두 데려올게요!”' || char(10) || '우나의 퍼즐 산책이 시작됐어요.'),
  ('PrologueNext', '다음');

-- Notices and the loading screen.
INSERT INTO UIText_Kr (ID, Text) VALUES
  ('NoticeTitle', '알려 드려요'),
  ('PushSettingsTitle', '알림 설정'),
  ('OnTheWay', '사뿐사뿐 가는 중...');
