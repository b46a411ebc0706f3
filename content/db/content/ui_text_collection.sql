-- Texts that the templates of the album and of the bonus games name themselves.
INSERT INTO UIText_Kr (ID, Text) VALUES
  ('SortTheme', '테마별'),
  ('SortRare', '등급별'),
  ('UnknownCat', '누구일까요?'),
  ('RPSTitle', '가위바위보'),
  ('RPSPrompt', '무엇을 낼까요?'),
  ('RPSScissors', '가위!'),
  ('RPSRock', '바위!'),
  ('RPSPaper', '보!'),
  ('RPSRoundWon', '이겼다!'),
  ('RPSRoundLost', '앗, 졌다!'),
  ('RPSGiftWon', '내기는 우나가 이겼어요!'),
  ('RPSGiftLost', '꼬마 악마가 채 갔어요!'),
  ('RandomBoxTitle', '수수께끼 상자'),
  ('RandomBoxPrompt', '무엇이 들었을까요?'),
  ('RandomBoxEmpty', '메롱! 빈 상자였어요.'),
  ('RouletteLose', '꽝');
